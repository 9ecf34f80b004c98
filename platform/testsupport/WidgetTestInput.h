#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

// What widget tests type and read as a user would.
namespace WidgetTestInput {

// Types into `target` key by key: '<' is Backspace, '\n' Enter, '^' Ctrl+A (select all);
// every other character is typed as it stands.
inline void typeKeys(QWidget *target, const QString &keys)
{
    for (QChar key : keys) {
        if (key == QLatin1Char('<'))
            QTest::keyClick(target, Qt::Key_Backspace);
        else if (key == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else if (key == QLatin1Char('^'))
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClicks(target, QString(key));
    }
}

// The texts of a list's rows, top to bottom.
inline QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

}
