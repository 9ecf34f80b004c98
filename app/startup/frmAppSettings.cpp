/*
 * Builds the application-settings dialog from Preferences::all(). The first preference goes into
 * the print frame and each later one into the reminder frame, and m_boxes keeps the check boxes in
 * the same order, so index i pairs a box with its preference in Load and cmdOK_Click. Load runs
 * under ErrorBoundary on each showing the program asks for, reading the flags from the settings
 * key; OK writes them back and accepts.
 */
#include "frmAppSettings.h"

#include "DesignScale.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Preferences.h"
#include "RegistryComponent.h"
#include "Settings.h"
#include "WrappingCheckBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Long captions wrap at this width, so the dialog keeps its arrangement, larger, on a small
// screen at a large font.
constexpr int CaptionLineWidth = 440;

QCheckBox *makeBox(const Preferences::Preference &preference, QWidget *parent)
{
    // The object name comes from the preference, so each box is named for its entry rather than
    // fixed here.
    auto *box = new WrappingCheckBox(preference.caption, DesignScale::pixels(CaptionLineWidth), parent);
    box->setObjectName(preference.checkBox);
    return box;
}
}

frmAppSettings::frmAppSettings(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAppSettings"));
    setWindowTitle(QStringLiteral("DXO Application Settings"));
    setModal(true);

    const QList<Preferences::Preference> &preferences = Preferences::all();
    auto *printFrame = new QGroupBox(QStringLiteral("Print Options"), this);
    printFrame->setObjectName(QStringLiteral("fraPrintOptions"));
    auto *printLayout = new QVBoxLayout(printFrame);
    auto *reminderFrame = new QGroupBox(QStringLiteral("Reminder Options"), this);
    reminderFrame->setObjectName(QStringLiteral("fraReminderOptions"));
    auto *reminderLayout = new QVBoxLayout(reminderFrame);
    for (qsizetype i = 0; i < preferences.size(); ++i) {
        // Index 0 is the print option; every later index is a reminder.
        QWidget *frame = i == 0 ? static_cast<QWidget *>(printFrame) : reminderFrame;
        QCheckBox *box = makeBox(preferences.at(i), frame);
        (i == 0 ? printLayout : reminderLayout)->addWidget(box);
        m_boxes.append(box);
    }

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setMinimumWidth(DesignScale::pixels(90));
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printFrame);
    layout->addWidget(reminderFrame);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is connected through connectGuarded; Cancel only rejects and writes nothing.
    connectGuarded(m_ok, &QPushButton::clicked, this, [this](bool) { cmdOK_Click(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAppSettings::Load()
{
    for (QCheckBox *box : std::as_const(m_boxes))
        box->setChecked(false);
    const RegistryKey key = Settings::OpenSettingsKey();
    // Each flag on its own: one that is missing stays cleared without hiding the others, and
    // the first such error is reported once the rest are shown.
    std::exception_ptr firstError;
    const QList<Preferences::Preference> &preferences = Preferences::all();
    for (qsizetype i = 0; i < preferences.size(); ++i) {
        try {
            m_boxes.at(i)->setChecked(Settings::IsFlagOn(key.Values().Item(preferences.at(i).flag).Value()));
        } catch (const DxoError &) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void frmAppSettings::cmdOK_Click()
{
    ValueCollection values = Settings::OpenSettingsKey().Values();
    const QList<Preferences::Preference> &preferences = Preferences::all();
    for (qsizetype i = 0; i < preferences.size(); ++i)
        values.Add(preferences.at(i).flag, Settings::FlagText(m_boxes.at(i)->isChecked()));
    accept();
}

void frmAppSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ErrorBoundary::run([this] { Load(); }, this);
}

void frmAppSettings::keyPressEvent(QKeyEvent *event)
{
    // Neither button is the cancel button: Esc does not close the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
