#pragma once

#include <QByteArray>
#include <QString>

#include <type_traits>

// Walks the lines of the program's 8-bit text files, which end each line with
// a CR. What may follow the CR differs by format: packs, card titles and spread
// files swallow one LF after it; reading files swallow whichever byte follows.
template <typename Text>
class CrLines {
public:
    using View = std::conditional_t<std::is_same_v<Text, QString>, QStringView, QByteArrayView>;
    enum class AfterCr { SkipLf, SkipAnyOne };

    explicit CrLines(const Text &text, AfterCr after = AfterCr::SkipLf)
        : m_text(text)
        , m_after(after)
    {
    }

    // True while a CR is left: the current line is complete.
    bool hasLine() const { return m_text.indexOf(cr(), m_pos) >= 0; }
    // The text up to the next CR; empty when none is left.
    Text line() const
    {
        const qsizetype at = m_text.indexOf(cr(), m_pos);
        return at < 0 ? Text() : m_text.mid(m_pos, at - m_pos);
    }
    // Moves past the current line. Without a CR only a leading LF goes.
    void skip()
    {
        const qsizetype at = m_text.indexOf(cr(), m_pos);
        if (at < 0) {
            if (m_pos < m_text.size() && m_text.at(m_pos) == lf())
                ++m_pos;
            return;
        }
        moveAfterCr(at);
    }
    // The next complete line, or false when no CR is left.
    bool next(Text &out)
    {
        View view;
        if (!next(view))
            return false;
        if constexpr (std::is_same_v<Text, QString>)
            out = view.toString();
        else
            out = view.toByteArray();
        return true;
    }
    // The same without a copy: the view stays valid while the text does.
    bool next(View &out)
    {
        const qsizetype at = m_text.indexOf(cr(), m_pos);
        if (at < 0)
            return false;
        out = View(m_text).sliced(m_pos, at - m_pos);
        moveAfterCr(at);
        return true;
    }
    // Everything after the lines taken so far.
    Text rest() const { return m_text.mid(m_pos); }

private:
    // Past the CR at `at` and whatever the format swallows after it.
    void moveAfterCr(qsizetype at)
    {
        m_pos = at + 1;
        if (m_pos < m_text.size() && (m_after == AfterCr::SkipAnyOne || m_text.at(m_pos) == lf()))
            ++m_pos;
    }

    static auto cr()
    {
        if constexpr (std::is_same_v<Text, QString>)
            return QLatin1Char('\r');
        else
            return '\r';
    }
    static auto lf()
    {
        if constexpr (std::is_same_v<Text, QString>)
            return QLatin1Char('\n');
        else
            return '\n';
    }

    Text m_text;
    AfterCr m_after;
    qsizetype m_pos = 0;
};
