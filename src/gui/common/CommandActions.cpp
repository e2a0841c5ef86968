/*
 * Creates the menu actions and records each one with its command and caption, so that
 * applyCaptions can later recaption every action created so far from the current texts.
 */
#include "gui/common/CommandActions.h"

QAction *CommandActions::make(Command command, Text caption, const QKeySequence &key, QObject *owner)
{
    auto *a = new QAction(owner);
    if (!key.isEmpty())
        a->setShortcut(key);
    m_actions[int(command)] = a;
    m_captions[int(command)] = caption;
    return a;
}

void CommandActions::applyCaptions(const InterfaceTexts &texts) const
{
    for (int c = 0; c < CommandCount; ++c) {
        if (m_actions[c])
            m_actions[c]->setText(texts.caption(m_captions[c]));
    }
}
