#pragma once

#include "core/spreads/SpreadEditorRecord.h"
#include "core/files/DataFolders.h"
#include "core/i18n/InterfaceTexts.h"
#include "core/spreads/Spread.h"
#include "core/spreads/SpreadEditing.h"

#include <QDialog>
#include <QVector>

#include <optional>

class EditorCard;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// A spread editor: the spread's positions as blank cards on a view the size
// of the table's spread view, dragged into place with the left button, given
// meanings with the right button or "Explanation", saved in the spread format.
class SpreadEditorDialog : public QDialog {
    Q_OBJECT
public:
    SpreadEditorDialog(const DataFolders &folders, const SpreadEditorTexts &texts, const SpreadEditorSetup &setup,
                       QWidget *parent = nullptr);

    // True once a spread was written; the name it was written under.
    bool saved() const { return m_saved; }
    QString savedName() const { return m_savedName; }
    const Spread &spread() const { return m_spread; }
    int activePosition() const { return m_active; }

    // The buttons' commands.
    void addPosition();
    void deleteActivePosition();
    void explainActivePosition();
    bool save();
    // Moves the active position by (dx, dy) pixels, as the arrow keys do.
    void nudge(int dx, int dy);

    QScrollArea *view() const { return m_view; }
    const QVector<EditorCard *> &cards() const { return m_cards; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QCheckBox *snapBox() const { return m_snapBox; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *explanationButton() const { return m_explanationButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildCards();
    void makeActive(int position);
    void cardPressed(int tag, Qt::MouseButton button);
    void cardMoved(int tag, QPoint topLeft);
    void updateArea();
    void updateButtons();
    QString spreadName() const;
    QString spreadPath() const;
    // Where a spread whose position count changed goes when readings depend on
    // it: its own name, another one, or nothing when the user stays.
    std::optional<QString> nameForChangedCount();
    QString nameProblemText(SpreadEditing::NameProblem problem) const;

    DataFolders m_folders;
    SpreadEditorTexts m_texts;
    SpreadEditorSetup m_setup;
    Spread m_spread;
    int m_active = -1;
    bool m_saved = false;
    QString m_savedName;
    int m_storedCount = 0; // the positions of the spread as its file held them
    QSize m_cardSize;

    QScrollArea *m_view = nullptr;
    QWidget *m_area = nullptr;
    QVector<EditorCard *> m_cards;
    QLineEdit *m_nameEdit = nullptr;
    QCheckBox *m_snapBox = nullptr;
    QLabel *m_hintLabel = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_explanationButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

// One position as a blank card the editor's user drags; a press reports its
// tag, a drag its new top-left corner in the editor's area.
class EditorCard : public QWidget {
    Q_OBJECT
public:
    EditorCard(int tag, QWidget *parent);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void setLook(const QString &label, const QColor &ground, bool active);
    bool isActive() const { return m_active; }
    QString label() const { return m_label; }

signals:
    void pressed(int tag, Qt::MouseButton button);
    void dragged(int tag, QPoint topLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_tag;
    QString m_label;
    QColor m_ground;
    bool m_active = false;
    bool m_dragging = false;
    QPoint m_pressPoint;
};

// "Explanation: card …": the meaning of one position and its significator mark.
class PositionMeaningDialog : public QDialog {
    Q_OBJECT
public:
    PositionMeaningDialog(const QString &caption, const QString &meaning, bool significator,
                          const SpreadEditorTexts &texts, bool markable, QWidget *parent = nullptr);
    QString meaning() const;
    bool significator() const;
    QLineEdit *meaningEdit() const { return m_meaningEdit; }
    QCheckBox *significatorBox() const { return m_significatorBox; }

private:
    QLineEdit *m_meaningEdit;
    QCheckBox *m_significatorBox;
    QString m_typedMeaning;
};
