#include "frmCatViewer.h"

#include "DesignScale.h"
#include "ClassCode.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "IDrugs_In_Category.h"
#include "IMainWindow.h"
#include "IPrescriptionWriterAnswers.h"
#include "IrsGenerator.h"
#include "ListEntryChoice.h"
#include "ModalChain.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "VariantConvert.h"
#include "frmCancelShowDrug.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString &lastAnswer()
{
    static QString answer;
    return answer;
}
}

frmCatViewer::frmCatViewer(QWidget *parent)
    : QDialog(parent),
      m_categoryName(new QLabel(this)),
      m_drugs(new QListWidget(this)),
      m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("frmCatViewer"));
    setWindowTitle(QStringLiteral("Category Viewer"));
    auto *heading = new QLabel(QStringLiteral("Drugs in Category:"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    m_categoryName->setObjectName(QStringLiteral("Label2"));
    QFont bold = m_categoryName->font();
    bold.setBold(true);
    m_categoryName->setFont(bold);
    m_drugs->setObjectName(QStringLiteral("List1"));
    m_close->setObjectName(QStringLiteral("closeViewer"));

    auto *title = new QHBoxLayout;
    title->addWidget(heading);
    title->addWidget(m_categoryName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(m_drugs, 1);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(320, 360)));

    connectGuarded(m_close, &QPushButton::clicked, this, [this](bool) { reject(); });
    ListEntryChoice::connect(m_drugs, this, [this] { List1_Click(); });
}

QString frmCatViewer::OKCancel()
{
    return lastAnswer();
}

void frmCatViewer::frmInit(qint16 categoryID)
{
    m_drugs->clear();

    // The category's name: the ID is a number, never text from outside.
    auto category = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    const QString sql = QStringLiteral("SELECT * FROM categories WHERE CategoryID = ") + QString::number(categoryID);
    category->newStrSQL(sql);
    category->createRS(MakeClassCode(sql.size()));
    m_categoryName->setText(VariantConvert::toTextOrEmpty(category->qrs()->value(QStringLiteral("Category"))));
    category->cleanup();

    auto drugs = ObjectFactory::createAs<IDrugs_In_Category>(QStringLiteral("KORLISTS.Drugs_In_Category"));
    drugs->setCategoryID(categoryID);
    drugs->createRS();
    for (Recordset &rows = *drugs->qrs(); !rows.eof(); rows.moveNext())
        m_drugs->addItem(VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Generic_Name"))));
    drugs->cleanup();
}

void frmCatViewer::List1_Click()
{
    const QListWidgetItem *clicked = m_drugs->currentItem();
    if (!clicked)
        return;
    const QString name = clicked->text();
    if (Settings::ReadSettingFlag(SettingsDefaults::ShowCancelShowDrug) && !askBeforeShowing())
        return;
    showDrug(name);
}

bool frmCatViewer::askBeforeShowing()
{
    const auto unload = qScopeGuard([] { Forms::unload<frmCancelShowDrug>(); });
    frmCancelShowDrug *question = Forms::get<frmCancelShowDrug>();
    // The close box answers Cancel: no window closes and no prescription is abandoned on a
    // question the user dismissed.
    const bool ok = ModalChain::execOver(question, this) == QDialog::Accepted
                    && question->answer() == ReminderDialog::Answer::OK;
    lastAnswer() = ok ? IPrescriptionWriterAnswers::OK : IPrescriptionWriterAnswers::Cancel;
    return ok;
}

void frmCatViewer::showDrug(const QString &name)
{
    IMainWindow *main = Forms::loaded<IMainWindow>();
    if (!main)
        throw DxoError(ErrorNumber::InvalidUseOfNull, QStringLiteral("DXO"), QStringLiteral("The main window is not loaded."));

    // This viewer, the entry viewer and a warning dialog under them end their exec() from the
    // innermost out; each opener unloads its window once that exec() has returned.
    ModalChain::closeFrom(this);
    // A prescription whose warning dialog has just closed is not saved.
    if (IPrescriptionWriterAnswers *writer = Forms::loaded<IPrescriptionWriterAnswers>())
        writer->setCancelSave(true);
    main->ShowDrugByGeneric_Name(name, false);
    // The main window comes to the front once the closed windows have gone from the screen.
    if (auto *window = dynamic_cast<QWidget *>(main)) {
        QTimer::singleShot(0, window, [window] {
            window->raise();
            window->activateWindow();
        });
    }
}
