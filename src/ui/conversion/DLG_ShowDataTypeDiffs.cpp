/*
 * Decides whether measurements can go into a database whose data types differ, and with which add
 * options. The check of two databases collects the root data types of the source's object types,
 * has the destination's description compute the differences, and opens TDlg_ShowDataTypeDiffs when
 * there are some. The dialog counts the differences per type, and these counts drive the legend,
 * the check boxes and the OK button. Proceed turns the boxes into option bits, which reach the
 * caller only when the dialog is accepted. Counting, options and CSV text are plain functions that
 * need no window.
 */
#include "ui/conversion/DLG_ShowDataTypeDiffs.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

TDataTypeDiffCounts CountDataTypeDiffs(const TYClass_MeasurementDataTypeDiffs& ADiffs)
{
    TDataTypeDiffCounts counts;
    for (int i = 0; i < ADiffs.Count(); ++i) {
        // The enum value itself is the index into Counts. A value past 3 fails the size test, so
        // such a difference still gets a row in the list but is counted nowhere.
        const quint8 type = quint8(ADiffs.Diff(i)->DataTypeDiffType());
        if (type < counts.Counts.size()) ++counts.Counts[type];
    }
    return counts;
}

qint32 DataTypeDiffImage(TMeasurementDataTypeDiffType AType)
{
    // The legend rows in the dialog's constructor use the same four numbers; change both together,
    // or rows and legend show different images.
    switch (AType) {
    case measdtdt_DataTypeMissing: return 122;
    case measdtdt_ParameterMissing: return 110;
    case measdtdt_ParameterUnitDiff: return 93;
    case measdtdt_ParameterLongNameDiff: return 420;
    }
    // No image for an unknown type; FillList tests for this and leaves the row without an icon.
    return -1;
}

// With nothing missing of a kind its option is set whatever the box says, because FillList unticks
// and disables that box and this must not count as a refusal. Example: no missing data types, two
// missing parameters and both boxes unticked set the data type bit, clear the parameter bit and
// give ADataLost true.
quint32 ApplyDataTypeDiffChoices(const TDataTypeDiffCounts& ACounts, quint32 AOptions, bool AAddDataTypes,
                                 bool AAddParameters, bool ASkipEmptyDataTypes, bool& ADataLost)
{
    // Reset first, so the caller's start value has no effect; the two branches below can only
    // raise it.
    ADataLost = false;
    const quint32 types = AddObjectOption(MeasurementOption_AddMissingDataTypes);
    const quint32 parameters = AddObjectOption(MeasurementOption_AddMissingMesParameters);
    if (ACounts.Missing() == 0 || AAddDataTypes) {
        AOptions |= types;
    } else {
        // The bit may already be set in the options passed in, so a refusal has to clear it, not
        // just leave it out.
        AOptions &= ~types;
        ADataLost = true;
    }
    if (ACounts.MissingParameters() == 0 || AAddParameters) {
        AOptions |= parameters;
    } else {
        AOptions &= ~parameters;
        ADataLost = true;
    }
    if (ASkipEmptyDataTypes) AOptions |= AddObjectOption(MeasurementOption_SkipEmptyDataTypes);
    return AOptions;
}

QChar DataTypeDiffsListSeparator(QChar ADecimalSeparator)
{
    // A decimal comma inside a field would otherwise clash with the separator: with ";" the text
    // 1,5 needs no quotes.
    return ADecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

namespace {

QString CsvField(const QString& AText, QChar ASeparator)
{
    if (!AText.contains(ASeparator) && !AText.contains(QLatin1Char('"')) &&
        !AText.contains(QLatin1Char('\n')) && !AText.contains(QLatin1Char('\r')))
        return AText;
    QString quoted = AText;
    // The inner quotes are doubled before the outer pair is added; the other way round the outer
    // pair would be doubled too. The text m "NN" becomes "m ""NN""".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

// The last line ends with a line break as well, there is no heading line, and an empty list gives
// an empty text.
QString DataTypeDiffsCsv(const TYClass_MeasurementDataTypeDiffs& ADiffs, QChar ASeparator)
{
    QString out;
    for (int i = 0; i < ADiffs.Count(); ++i) {
        const TYClass_MeasurementDataTypeDiff* d = ADiffs.Diff(i);
        out += QStringList{CsvField(d->DiffDescription(), ASeparator),
                           CsvField(d->SourceParameterName(), ASeparator),
                           CsvField(d->DataTypeName(), ASeparator)}
                   .join(ASeparator);
        out += QStringLiteral("\r\n");
    }
    return out;
}

// ---- The dialog ---------------------------------------------------------------------------------

namespace {

QLabel* LegendImage(QWidget* Parent, qint32 Image)
{
    auto* label = new QLabel(Parent);
    if (GlobalImageListsCreated()) label->setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(Image));
    // The fixed size keeps the legend's image column in place even when the image lists do not
    // exist and the label stays empty.
    label->setFixedSize(18, 18);
    return label;
}

QLabel* WrappedLabel(const QString& Text, QWidget* Parent)
{
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Builds the widgets with their bare texts. Counts, enabled states and ticks come from FillList,
// which has to run before the dialog is of use. The widgets are children of the dialog and are
// deleted with it.
TDlg_ShowDataTypeDiffs::TDlg_ShowDataTypeDiffs(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(4681));
    resize(780, 560);
    auto* top = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    if (GlobalImageListsCreated()) MethodIcon->setPixmap(QuarvoImages(qil_MethodsMasked).Pixmap(79));
    LBHelp = WrappedLabel(GetResString(4682), this);
    QFont bold = LBHelp->font();
    bold.setBold(true);
    LBHelp->setFont(bold);
    heading->addWidget(MethodIcon);
    heading->addWidget(LBHelp, 1);
    top->addLayout(heading);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels({GetResString(2854), GetResString(6420), GetResString(6462), GetResString(4676)});
    LV->setColumnWidth(0, 40);
    LV->setColumnWidth(1, 210);
    LV->setColumnWidth(2, 240);
    LV->setColumnWidth(3, 260);
    top->addWidget(LV, 1);

    auto* legend = new QGridLayout;
    int row = 0;
    // Image and Text are references to the member pointers, which the lambda fills. The shared row
    // counter makes the order of the calls the order in the window.
    auto addRow = [&](QLabel*& Image, qint32 Index, QLabel*& Text, quint32 Message, QWidget* Extra) {
        Image = LegendImage(this, Index);
        Text = WrappedLabel(GetResString(Message), this);
        legend->addWidget(Image, row, 0, Qt::AlignTop);
        legend->addWidget(Text, row, 1);
        if (Extra) legend->addWidget(Extra, row, 2);
        ++row;
    };
    CBAddDataTypes = new QCheckBox(GetResString(5173), this);
    CBAddParameters = new QCheckBox(GetResString(5174), this);
    addRow(LIm4, 122, LL4, 5171, CBAddDataTypes);
    addRow(LIm1, 110, LL1, 4683, CBAddParameters);
    addRow(LIm2, 93, LL2, 4685, nullptr);
    LT2 = WrappedLabel(GetResString(4686), this);
    // The explanation below a legend row has no image; it spans columns 1 and 2 and advances the
    // row counter itself, since it does not go through addRow.
    legend->addWidget(LT2, row++, 1, 1, 2);
    addRow(LIm3, 420, LL3, 4687, nullptr);
    LT3 = WrappedLabel(GetResString(4688), this);
    legend->addWidget(LT3, row++, 1, 1, 2);
    legend->setColumnStretch(1, 1);
    top->addLayout(legend);

    CBSkipEmptyDataTypes = new QCheckBox(GetResString(4154), this);
    top->addWidget(CBSkipEmptyDataTypes);

    auto* buttons = new QHBoxLayout;
    ButtonSave = new QPushButton(GetResString(6966), this);
    ButtonHelp = new QPushButton(GetResString(2684), this);
    ButtonOK = new QPushButton(GetResString(4680), this);
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonOK->setDefault(true);
    buttons->addWidget(ButtonSave);
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    top->addLayout(buttons);
    // OK is not wired to accept(): Proceed may refuse, and it accepts by itself when the choices
    // stand.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Proceed(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonSave, &QPushButton::clicked, this, [this] { SaveList(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// May be called again for a changed list: rows, counts, legend and the two add boxes are set anew,
// so ticks the user changed there are lost. AddObjectOptions and CBSkipEmptyDataTypes stay as they
// are.
void TDlg_ShowDataTypeDiffs::FillList(const TYClass_MeasurementDataTypeDiffs& ADiffs)
{
    // Only the address is kept, for SaveList, so ADiffs must live as long as the list can be
    // saved. Differences added later reach the CSV at once, but the rows only with the next call.
    FDiffs = &ADiffs;
    LV->clear();
    FCounts = CountDataTypeDiffs(ADiffs);
    for (int i = 0; i < ADiffs.Count(); ++i) {
        const TYClass_MeasurementDataTypeDiff* d = ADiffs.Diff(i);
        // Passing LV to the constructor appends the item and gives the tree its ownership; clear()
        // above deletes the items of an earlier fill.
        auto* item = new QTreeWidgetItem(LV);
        const qint32 image = DataTypeDiffImage(d->DataTypeDiffType());
        if (GlobalImageListsCreated() && image >= 0)
            item->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(image));
        // Column 0 shows just an icon, so the type is stored there as data for code that reads the
        // row.
        item->setData(0, Qt::UserRole, int(d->DataTypeDiffType()));
        item->setText(1, d->DataTypeName());
        item->setText(2, d->SourceParameterName());
        item->setText(3, d->DiffDescription());
    }
    auto legend = [](QLabel* Label, quint32 Message, int Count) {
        // The text is built from the message each time, not from the label, so a second fill does
        // not append a second count.
        Label->setText(GetResString(Message) + QStringLiteral(" (%1)").arg(Count));
        Label->setEnabled(Count > 0);
    };
    legend(LL4, 5171, FCounts.Missing());
    legend(LL1, 4683, FCounts.MissingParameters());
    legend(LL2, 4685, FCounts.UnitDiffs());
    legend(LL3, 4687, FCounts.NameDiffs());
    LT2->setEnabled(FCounts.UnitDiffs() > 0);
    LT3->setEnabled(FCounts.NameDiffs() > 0);
    LIm4->setEnabled(FCounts.Missing() > 0);
    LIm1->setEnabled(FCounts.MissingParameters() > 0);
    LIm2->setEnabled(FCounts.UnitDiffs() > 0);
    LIm3->setEnabled(FCounts.NameDiffs() > 0);
    CBAddDataTypes->setEnabled(FCounts.Missing() > 0);
    // Ticked when something is missing, so OK with untouched boxes adds whatever the destination
    // lacks. Two missing parameters and no missing data type give a ticked parameter box and a
    // disabled, unticked data type box.
    CBAddDataTypes->setChecked(FCounts.Missing() > 0);
    CBAddParameters->setEnabled(FCounts.MissingParameters() > 0);
    CBAddParameters->setChecked(FCounts.MissingParameters() > 0);
    ButtonOK->setEnabled(FCounts.CanProceed());
}

bool TDlg_ShowDataTypeDiffs::Proceed()
{
    // Measurements of other units are never copied.
    if (!FCounts.CanProceed()) return false;
    bool lost = false;
    // The result stays in a local until the question below is answered; a No leaves
    // AddObjectOptions untouched and the window open.
    const quint32 options =
        ApplyDataTypeDiffChoices(FCounts, AddObjectOptions, CBAddDataTypes->isChecked(),
                                 CBAddParameters->isChecked(), CBSkipEmptyDataTypes->isChecked(), lost);
    if (lost && AskMessageDlg(GetResString(5169) + QStringLiteral("\r\n\r\n") + GetResString(5172),
                              GetResString(4681), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                              mtConfirmation) != mrYes)
        return false;
    AddObjectOptions = options;
    accept();
    return true;
}

void TDlg_ShowDataTypeDiffs::SaveList()
{
    if (!FDiffs) return;
    QString name;
    // Either way of asking can end without a name: AskSaveFileName returns false, and the file
    // dialog returns an empty text on cancel.
    const bool chosen =
        AskSaveFileName
            ? AskSaveFileName(name)
            : !(name = QFileDialog::getSaveFileName(this, GetResString(6966), QString(),
                                                    GetResString(4690).section(QLatin1Char('|'), 0, 0)))
                   .isEmpty();
    if (!chosen || name.isEmpty()) return;
    const QString text =
        DataTypeDiffsCsv(*FDiffs, DataTypeDiffsListSeparator(QuarvoFormatSettings().DecimalSeparator));
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed save
    // leaves an existing file as it was. The chain below stops at the first failing step, whose
    // error the message then shows.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        ShowMessageDlg(GetResStringFmt(1632, {name}) + QStringLiteral("\r\n") + file.errorString(),
                       GetResString(4681), mtError);
}

bool ShowDataTypeDiffsDlg(const TYClass_MeasurementDataTypeDiffs& ADiffs, const QString& ADestinationName,
                          quint32& AAddObjectOptions, QWidget* Parent)
{
    TDlg_ShowDataTypeDiffs dialog(Parent);
    dialog.FillList(ADiffs);
    dialog.LBHelp->setText(GetResString(4682) + QStringLiteral(" - ") + GetResString(2361) +
                           QStringLiteral(": ") + ADestinationName);
    dialog.AddObjectOptions = AAddObjectOptions;
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted) return false;
    // The dialog is a local object, so its options are copied out before it is destroyed.
    AAddObjectOptions = dialog.AddObjectOptions;
    return true;
}

// ---- The transfer's check ----------------------------------------------------------------------

QStringList QuarvoObjectTypesRootDataTypes(const TYClass_MeasurementDescription& ASource,
                                           const QList<QStringList>& AInvTypesPerObjectType)
{
    QStringList types;
    for (const QStringList& invTypes : AInvTypesPerObjectType)
        for (const QString& invType : invTypes) {
            // An investigation type the source does not know gives null; the list is then null too
            // and the loop below does not run.
            const TYClass_MeasurementInvType* inv = ASource.InvTypes()->FindInvType(invType);
            const TYClass_StringList* list = inv ? inv->DataTypes() : nullptr;
            for (int i = 0; list && i < list->Count(); ++i) {
                const QString name = list->GetString(i).trimmed();
                // Names are compared without regard to case and the first spelling found is kept.
                // A name that is no root data type of the source is left out.
                if (!name.isEmpty() && !types.contains(name, Qt::CaseInsensitive) &&
                    ASource.DATATYPE_ROOT_FindDataType(name))
                    types << name;
            }
        }
    return types;
}

bool CheckMeasurementDataTypeDiffs(const TYClass_MeasurementDescription& ASource,
                                   const TYClass_MeasurementDescription& ADestination,
                                   const QStringList& ADataTypes, const QString& ADestinationName,
                                   quint32& AAddObjectOptions)
{
    // The dialog keeps a pointer to these differences; this owner outlives it, because the call
    // below returns only after the dialog has closed.
    auto diffs = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypeDiffs>();
    ADestination.CalculateDataTypeDiffs(&ASource, ADataTypes, diffs.get());
    if (diffs->Count() == 0) return true;
    return ShowDataTypeDiffsDlg(*diffs, ADestinationName, AAddObjectOptions);
}

bool CheckMeasurementDataTypeDiffs(TYClass_Database& ASourceDatabase, TYClass_Database& ADestinationDatabase,
                                   const QStringList& ASourceObjectTypes, quint32& AAddObjectOptions)
{
    // The objects' addresses are compared, not the database names.
    if (&ASourceDatabase == &ADestinationDatabase) return true;
    const TYClass_MeasurementDescription* source = MeasurementDescriptionOf(ASourceDatabase);
    const TYClass_MeasurementDescription* destination = MeasurementDescriptionOf(ADestinationDatabase);
    // Without both descriptions there is nothing to compare, so the transfer goes on with its
    // options unchanged.
    if (!source || !destination) return true;
    QList<QStringList> invTypes;
    // One list per object type; data types that several of them share are merged later by
    // QuarvoObjectTypesRootDataTypes.
    for (const QString& type : ASourceObjectTypes) {
        QStringList list;
        ASourceDatabase.MEASUREMENTS_GetInvTypes(type, list);
        invTypes << list;
    }
    return CheckMeasurementDataTypeDiffs(*source, *destination,
                                         QuarvoObjectTypesRootDataTypes(*source, invTypes),
                                         ADestinationDatabase.DatabaseName(), AAddObjectOptions);
}
