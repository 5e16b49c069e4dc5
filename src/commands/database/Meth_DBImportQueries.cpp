#include "commands/database/Meth_DBImportQueries.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TYOM_Elementar* Sep3DraggedNode(const QObject* Source)
{
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree || !tree->currentItem()) return nullptr;
    return dynamic_cast<TYOM_Elementar*>(QuarvoItemObject(tree->currentItem()));
}

QStringList Sep3MemoLines(const QPlainTextEdit& Memo)
{
    QStringList lines;
    for (const QString& line : Memo.toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

}  // namespace

TImportQueriesDlg::TImportQueriesDlg(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TImportQueriesDlg"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(32));
    LBHint = new QLabel(this);
    LBHint->setWordWrap(true);
    layout->addWidget(LBHint);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto add = [&](QLabel*& Label, QWidget* Field) {
        Label = new QLabel(this);
        grid->addWidget(Label, row, 0);
        grid->addWidget(Field, row, 1);
        ++row;
    };
    Edt_SrcDatabase = new QLineEdit(this);
    Edt_SrcDatabase->setObjectName(QStringLiteral("Edt_SrcDatabase"));
    Edt_SrcDatabase->setReadOnly(true);
    Edt_SrcDatabase->setAcceptDrops(true);
    Edt_SrcDatabase->installEventFilter(this);
    add(LabDatabase, Edt_SrcDatabase);
    auto* fileRow = new QHBoxLayout;
    BtDB = new QToolButton(this);
    BtDB->setObjectName(QStringLiteral("BtDB"));
    BtDB->setIcon(QuarvoImages(qil_Toolbar).Icon(44));
    Lab_Auswahl = new QLabel(this);
    fileRow->addWidget(BtDB);
    fileRow->addWidget(Lab_Auswahl, 1);
    grid->addLayout(fileRow, row++, 1);
    Lab_Selected = new QLabel(this);
    grid->addWidget(Lab_Selected, row++, 1);
    QLabel* label = nullptr;
    Edt_LocidStart = new QLineEdit(this);
    add(label, Edt_LocidStart);
    label->setText(QStringLiteral("Start LOCID"));
    Edt_LocidEnd = new QLineEdit(this);
    add(label, Edt_LocidEnd);
    label->setText(QStringLiteral("End LOCID"));
    Edt_Projekt = new QLineEdit(this);
    add(label, Edt_Projekt);
    label->setText(QStringLiteral("nur dieses Projekt:"));
    Edt_ProjektExclude = new QLineEdit(this);
    add(label, Edt_ProjektExclude);
    label->setText(QStringLiteral("dieses Projekt nicht:"));
    Mem_Excludes = new QPlainTextEdit(this);
    add(label, Mem_Excludes);
    label->setText(QStringLiteral("Auszuschließende Bohrungen (Namens-Wildcard)"));
    label->setWordWrap(true);
    Mem_ExcludePrj = new QPlainTextEdit(this);
    add(label, Mem_ExcludePrj);
    label->setText(QStringLiteral("Auszuschließende Projekte (PRJ_ID)"));
    label->setWordWrap(true);
    layout->addLayout(grid);
    auto* conversion = new QHBoxLayout;
    CBx_Casing = new QCheckBox(QStringLiteral("Ausbaudaten"), this);
    CBx_Sampling = new QCheckBox(QStringLiteral("Probendaten"), this);
    CBx_DataSequences = new QCheckBox(QStringLiteral("Sondierungsdaten"), this);
    conversion->addWidget(CBx_Casing);
    conversion->addWidget(CBx_Sampling);
    conversion->addWidget(CBx_DataSequences);
    conversion->addStretch();
    layout->addLayout(conversion);
    GpBCopyOptions = new QGroupBox(this);
    auto* copy = new QVBoxLayout(GpBCopyOptions);
    CBxMES = new QCheckBox(GpBCopyOptions);
    CBxADC = new QCheckBox(GpBCopyOptions);
    copy->addWidget(CBxMES);
    copy->addWidget(CBxADC);
    layout->addWidget(GpBCopyOptions);
    auto* buttons = new QHBoxLayout;
    Btn_OK = new QPushButton(QStringLiteral("Starten"), this);
    Btn_End = new QPushButton(QStringLiteral("Beenden"), this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_End->setObjectName(QStringLiteral("Btn_End"));
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_End);
    layout->addLayout(buttons);
    layout->addStretch();
    for (QLineEdit* edit : {Edt_LocidStart, Edt_LocidEnd, Edt_Projekt, Edt_ProjektExclude})
        connect(edit, &QLineEdit::textChanged, this, [this] { SetControls(); });
    connect(BtDB, &QToolButton::clicked, this, [this] { BtDBClick(); });
    connect(Btn_OK, &QPushButton::clicked, this, [this] {
        try {
            Btn_OKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(Btn_End, &QPushButton::clicked, this,
            [this] { PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent); });
}

TImportQueriesDlg::~TImportQueriesDlg() = default;

void TImportQueriesDlg::InitMethodForm()
{
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    FObjectConvertConfig = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    const QString file = StandardConversionFile.isEmpty() ? TYClass_ObjectConvertConfig::StandardFileName()
                                                          : StandardConversionFile;
    if (file.isEmpty() || !QFileInfo(file).isFile()) throw EQuarvoError::CreateResFmt(1044, {file});
    try {
        FObjectConvertConfig->LoadStandard(file);
    } catch (...) {
        throw EQuarvoError::CreateERes(BuildReRaisedQuarvoError(std::current_exception(), 0, QString()),
                                       6100);
    }
    if (!SelectConversion(QStringLiteral("SSGBENV1")))
        throw EQuarvoError::CreateResFmt(6097, {QStringLiteral("SSGBENV1")});
    CreateHintsAndTags();
}

void TImportQueriesDlg::DoneMethodForm()
{
    FObjectConvertConfig.reset();
    FDBData_Object.reset();
    FPrjIdList.clear();
    FObjectConversion = nullptr;
    FObjectConvertOptions = nullptr;
}

void TImportQueriesDlg::CreateHintsAndTags()
{
    setWindowTitle(QStringLiteral("SEP1-SEP3-Konvertierung"));
    Lb_Caption->setText(QStringLiteral("SEP1-SEP3-Konvertierung auf DB-Ebene"));
    LBHint->setText(QStringLiteral(
        "Wählen Sie eine Datenbank aus, deren Projekte bzw. Abfragen nach SEP3 kovertiert werden sollen."));
    LabDatabase->setText(GetResString(7667));
    Lab_Auswahl->setText(QLatin1Char('<') + GetResString(2454) + QLatin1Char('>'));
    Lab_Selected->clear();
    GpBCopyOptions->setTitle(GetResString(6611));
    CBxMES->setText(GetResString(7374));
    CBxADC->setText(GetResString(2968));
    CBxMES->setChecked(false);
    CBxADC->setChecked(false);
    for (QCheckBox* box : {CBx_Casing, CBx_Sampling, CBx_DataSequences})
        box->setChecked(true);
    FPrjIdList.clear();
    Edt_LocidStart->setText(QStringLiteral("0"));
    Edt_LocidEnd->setText(QStringLiteral("10000"));
    SetControls();
    // The next location chooses its conversion by its own object type.
    FUsedLoctype.clear();
}

bool TImportQueriesDlg::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase) return false;
    if (!FDstDBNode) {
        FDstDBNode = node;
        FDstDatabase = node->FDatabase;
    }
    return true;
}

void TImportQueriesDlg::SetControls()
{
    Btn_OK->setEnabled(!FQueryFile.isEmpty() && !Edt_SrcDatabase->text().isEmpty());
}

bool TImportQueriesDlg::Edt_SrcDatabaseDragOver(const QObject* Source) const
{
    TYOM_Elementar* node = Sep3DraggedNode(Source);
    if (!node) return false;
    return node->HasMethodInList(CWT_ImportQueries);
}

void TImportQueriesDlg::Edt_SrcDatabaseDragDrop(const QObject* Source)
{
    TYOM_Elementar* node = Sep3DraggedNode(Source);
    if (!node) return;
    SetSourceNode(dynamic_cast<TYOMDB_Database*>(node->GetDataBaseKnoten()));
}

void TImportQueriesDlg::SetSourceNode(TYOMDB_Database* Node)
{
    if (!Node || !Node->FDatabase) return;
    FSrcDBNode = Node;
    FSrcDatabase = Node->FDatabase;
    Edt_SrcDatabase->setText(FSrcDatabase->DatabaseName());
    SetControls();
}

bool TImportQueriesDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Edt_SrcDatabase) {
        if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(Event);
            if (Edt_SrcDatabaseDragOver(drag->source()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        if (Event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(Event);
            Edt_SrcDatabaseDragDrop(drop->source());
            drop->acceptProposedAction();
            return true;
        }
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TImportQueriesDlg::BtDBClick()
{
    QString file = FQueryFile;
    const auto& ask = QuarvoUIBridge().UIOnGetOpenFileName;
    if (!ask || !ask(QStringLiteral("Abfragedefinition ") + GetResString(8619), file, QString())) return;
    if (file.isEmpty()) return;
    LoadProjectFile(file);
}

void TImportQueriesDlg::LoadProjectFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw EQuarvoError::CreateResFmt(1044, {FileName});
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty()) lines << line;
    }
    FQueryFile = FileName;
    FListPath = QDir::toNativeSeparators(QFileInfo(FileName).absolutePath());
    if (!FListPath.endsWith(QDir::separator())) FListPath += QDir::separator();
    if (FObjectConvertOptions) FObjectConvertOptions->SetReportPath(FListPath);
    Lab_Auswahl->setText(FileName);
    FPrjIdList = lines;
    Lab_Selected->setText(lines.size() > 2
                              ? lines.at(0) + QLatin1Char('.') + lines.at(1) + QStringLiteral(": ") +
                                    QString::number(lines.size() - 2) + QLatin1Char(' ') + GetResString(2991)
                              : QString());
    SetControls();
}

bool TImportQueriesDlg::SelectConversion(const QString& ObjectType)
{
    if (!FObjectConvertConfig) return false;
    if (!FUsedLoctype.isEmpty() && FUsedLoctype.compare(ObjectType, Qt::CaseInsensitive) == 0)
        return FObjectConversion != nullptr;
    const TYClass_ObjectConversion* conversion = FObjectConvertConfig->GetObjectConversion(ObjectType);
    if (!conversion) return false;
    FUsedLoctype = ObjectType;
    FObjectConversion = conversion;
    FDictTransformer = conversion->GetGenCodeTransformer();
    FSvzTransformer = conversion->GetSvzCodeTransformer();
    FObjectConvertOptions = conversion->GetObjectConvertOptions();
    return true;
}

void TImportQueriesDlg::Btn_OKClick()
{
    if (!FSrcDatabase || !FDstDatabase || !FObjectConvertConfig) return;
    FStart = QDateTime::currentDateTime();
    if (CBxMES->isChecked() && FSrcDatabase != FDstDatabase) {
        FDstDatabase->STRUCTURE_PrepareDatabase();
        FDstDatabase->MEASUREMENTS_AddDataTypes(*FSrcDatabase, QString());
    }
    if (FObjectConvertOptions) {
        FObjectConvertOptions->SetCasing(CBx_Casing->isChecked());
        FObjectConvertOptions->SetSampling(CBx_Sampling->isChecked());
        FObjectConvertOptions->SetDataSequences(CBx_DataSequences->isChecked());
    }
    if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
        registration->SEP3_PrepareDicsForConv();
    if (FSrcDBNode) FSrcDBNode->TreeViewUI_ExpandNode(false);
    TSep3RunSettings settings;
    settings.PrjIdList = FPrjIdList;
    settings.Projekt = Edt_Projekt->text();
    settings.ProjektExclude = Edt_ProjektExclude->text();
    settings.ExcludePrj = Sep3MemoLines(*Mem_ExcludePrj);
    settings.Excludes = Sep3MemoLines(*Mem_Excludes);
    settings.LocidStart = Edt_LocidStart->text();
    settings.LocidEnd = Edt_LocidEnd->text();
    settings.CopyMeasurements = CBxMES->isChecked();
    settings.CopyDocuments = CBxADC->isChecked();
    settings.ListPath = FListPath;
    if (settings.ListPath.isEmpty()) {
        const QString file = FDstDatabase->Settings()->ConnectionString();
        settings.ListPath = QFileInfo(file).absolutePath() + QDir::separator();
    }
    TSep3ObjectConversion conversion;
    conversion.HasConversion = [this](const QString& Type) { return SelectConversion(Type); };
    conversion.Convert = [this](TYClass_QuarvoObject& Source, TYClass_QuarvoObjectConverter& Converter,
                                QStringList& Errors, TLayerStatistic& Statistic) {
        Converter.CONVERT_InitTransformer(FDictTransformer);
        return Converter.CONVERT_SEPToSEP3(Source, Errors, Statistic, FObjectConvertOptions,
                                           FSvzTransformer) == scrInSource;
    };
    LastRun = RunSep3DatabaseConversion(*FSrcDatabase, *FDstDatabase, settings, conversion,
                                        [] { return QDateTime::currentDateTime(); });
}
