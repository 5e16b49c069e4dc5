/*
 * Lets the user edit an object's coordinate and its system, shows the point converted into a set
 * of destination systems while typing, and writes everything to the object on OK. The two entry
 * functions at the end choose the table and the destinations; RunCoordinateDialog then prepares
 * the dialog, runs it and fetches the list of changed fields. Prepare must come before exec, as it
 * binds the object, fills the system list and completes the destinations. Preview and OK share
 * DestinationValues, so the numbers shown are rounded like the numbers stored. FInSetup silences
 * the change handlers while the controls are being filled.
 */
#include "ui/editors/object/DLG_EditCoord.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "gis/QuarvoCoordSystems.h"
#include "model/objects/TY_QuarvoObject.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>
#include <optional>

namespace {

// The general form is written with a point already.
QString PointText(double AValue)
{
    return FloatToStrGeneralPoint(AValue);
}

// A destination's row. Its X and Y are announced to the view once per
// changed row: the two cells of a QTreeWidgetItem would signal the model
// one by one, and a keystroke changes both.
class TCoordRowItem final : public QTreeWidgetItem {
public:
    // The two empty texts only give the base item its three columns; X and Y live in FTexts and
    // are served by data.
    TCoordRowItem(QTreeWidget* AList, const QString& AName)
        : QTreeWidgetItem(AList, QStringList{AName, QString(), QString()}, QTreeWidgetItem::UserType)
    {
    }

    QVariant data(int AColumn, int ARole) const override
    {
        // FTexts starts at 0 for X, the list's column 1, so the index is one less than the column.
        // Everything else, such as the name in column 0, stays with the base class.
        if (IsValueCell(AColumn, ARole)) return FTexts[AColumn - 1];
        return QTreeWidgetItem::data(AColumn, ARole);
    }

    void setData(int AColumn, int ARole, const QVariant& AValue) override
    {
        if (!IsValueCell(AColumn, ARole)) {
            QTreeWidgetItem::setData(AColumn, ARole, AValue);
            return;
        }
        // Both texts are copied and one is replaced, so a single cell written through the model
        // also ends in SetTexts and its one signal.
        QString x = FTexts[0];
        QString y = FTexts[1];
        (AColumn == 1 ? x : y) = AValue.toString();
        SetTexts(x, y);
    }

    void SetTexts(const QString& AX, const QString& AY)
    {
        // Typing often leaves a rounded destination as it was; such a row then signals nothing and
        // is not painted again.
        if (AX == FTexts[0] && AY == FTexts[1]) return;
        FTexts[0] = AX;
        FTexts[1] = AY;
        emitDataChanged();
    }

private:
    static bool IsValueCell(int AColumn, int ARole)
    {
        return (AColumn == 1 || AColumn == 2) && (ARole == Qt::DisplayRole || ARole == Qt::EditRole);
    }

    QString FTexts[2];
};

// The general-data table of the descriptor with its structure; raises when
// the object has none.
TYClass_TableStructure& MainStructure(const TYClass_QuarvoObject& AObject, const QString& ADescriptor)
{
    TYClass_Table* table = AObject.TABLES_FindTable(ADescriptor);
    // A missing table and a table without a structure are treated alike: both raise with the
    // descriptor, so callers get a valid reference.
    TYClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure) throw EQuarvoError::CreateResFmt(20992, {ADescriptor});
    return *structure;
}

// Looks a field up by name and raises with that name if the structure lacks it, which spares the
// callers a null check.
TYClass_FieldDef& RequiredField(const TYClass_TableStructure& AStructure, const QString& AName)
{
    TYClass_FieldDef* field = AStructure.GetFieldDefs()->FindFieldDef(AName);
    if (!field) throw EQuarvoError::CreateResFmt(8472, {AName});
    return *field;
}

IQuarvoDictionary& FindEPSGDictionary(const TYClass_QuarvoObject& AObject, const QString& ADescriptor,
                                      const QString& AField)
{
    TYClass_TableStructure& structure = MainStructure(AObject, ADescriptor);
    // Called only for its exception: a missing field is reported by name, and not as a missing
    // dictionary.
    RequiredField(structure, AField);
    IQuarvoDictionary* dictionary = structure.GetFieldDictionary(AField);
    if (!dictionary) throw EQuarvoError::CreateRes(2737);
    return *dictionary;
}

// The set-up flag reset on every way out.
class TSetupGuard {
public:
    // Guards must not be nested on one flag: the destructor sets false instead of the former
    // value, so an inner guard would end the outer one's protection early. Prepare therefore
    // closes its block before it calls Setup, which has a guard of its own.
    explicit TSetupGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
    ~TSetupGuard() { FFlag = false; }
    TSetupGuard(const TSetupGuard&) = delete;
    TSetupGuard& operator=(const TSetupGuard&) = delete;

private:
    bool& FFlag;
};

bool RunCoordinateDialog(TYClass_QuarvoObject* AObject, QStringList& AList, bool AEditable,
                         const QString& ADescriptor, const std::vector<TDestCoordSystemDef>& ADestinations)
{
    // Cleared before anything else, so that after a missing object or a cancelled dialog the
    // caller finds an empty list and not an earlier result.
    AList.clear();
    if (!AObject) return false;
    auto dialog = std::make_unique<TDLG_GetCoordinates>(QApplication::activeWindow());
    // Raises when the table, a field or the dictionary is missing; the dialog is then never shown.
    dialog->Prepare(*AObject, ADescriptor, AEditable, ADestinations);
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted) return false;
    AList = dialog->ModifiedFields();
    return true;
}

}  // namespace

TDestCoordSystemDef::TDestCoordSystemDef(int ADestEPSG, const QString& ADestFieldX,
                                         const QString& ADestFieldY, int AX_NK, int AY_NK,
                                         TFieldUpdateOption AFieldUpdateOption)
    : FDestEPSGCode(ADestEPSG), FDestFieldX(ADestFieldX), FDestFieldY(ADestFieldY), FX_NK(AX_NK),
      FY_NK(AY_NK), FFieldUpdateOption(AFieldUpdateOption)
{
}

// The members not named here keep their defaults from the class. Among them are X_NK and Y_NK,
// which AddDestination leaves alone for a destination without target fields and which then decide
// its rounding.
TDestCoordSystemDef::TDestCoordSystemDef(int ADestEPSG) : FDestEPSGCode(ADestEPSG) {}

double RoundCoordinateHalfEven(double AValue, int ANK)
{
    // nearbyint rounds halves to even in the default rounding mode; a
    // negative ANK scales by a power of ten that is exact for the usual
    // digits.
    if (ANK == 0) return std::nearbyint(AValue);
    // The powers of ten up to 1e22 are exact doubles, the values pow gives;
    // the table spares a keystroke its pow calls.
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int digits = ANK < 0 ? -ANK : ANK;
    // The table has 23 entries for 0 to 22 digits; beyond that pow takes over.
    const double scale = digits < int(std::size(Powers)) ? Powers[digits] : std::pow(10.0, digits);
    // Divides by 100 instead of multiplying by 0.01, which has no exact double; the result is the
    // double nearest to the decimal number.
    if (ANK < 0) return std::nearbyint(AValue * scale) / scale;
    return std::nearbyint(AValue / scale) * scale;
}

TDLG_GetCoordinates::TDLG_GetCoordinates(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_EditCoord"));
    FPanel_Input = new QWidget(this);
    FPanel_Input->setObjectName(QStringLiteral("Panel_Input"));
    FLBX = new QLabel(QStringLiteral("X:"), FPanel_Input);
    FLBY = new QLabel(QStringLiteral("Y:"), FPanel_Input);
    FLB_CoordSystem = new QLabel(FPanel_Input);
    CBx_Systems = new QComboBox(FPanel_Input);
    CBx_Systems->setObjectName(QStringLiteral("CBx_Systems"));
    CBx_Systems->setMinimumWidth(300);
    Edit_X = new TQuarvoSpinEdit(FPanel_Input);
    Edit_X->setObjectName(QStringLiteral("Edit_X"));
    Edit_Y = new TQuarvoSpinEdit(FPanel_Input);
    Edit_Y->setObjectName(QStringLiteral("Edit_Y"));
    for (TQuarvoSpinEdit* edit : {Edit_X, Edit_Y}) {
        edit->SetSpinValueType(vtFloat);
        edit->setMinimumWidth(160);
    }
    auto* input = new QGridLayout(FPanel_Input);
    input->addWidget(FLB_CoordSystem, 0, 0);
    input->addWidget(CBx_Systems, 0, 1, 1, 3);
    input->addWidget(FLBX, 1, 0);
    input->addWidget(Edit_X, 1, 1);
    input->addWidget(FLBY, 1, 2);
    input->addWidget(Edit_Y, 1, 3);

    Panel_Main = new QWidget(this);
    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    Panel_MoreCoordSystems = new QWidget(Panel_Main);
    Panel_MoreCoordSystems->setObjectName(QStringLiteral("Panel_MoreCoordSystems"));
    FCoordViewerList = new TQuarvoCxTreeList(Panel_MoreCoordSystems);
    FCoordViewerList->setObjectName(QStringLiteral("CoordViewerList"));
    // The rows form a flat list for reading only: no branches, no editing, no selection.
    FCoordViewerList->setRootIsDecorated(false);
    FCoordViewerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FCoordViewerList->setSelectionMode(QAbstractItemView::NoSelection);
    (new QVBoxLayout(Panel_MoreCoordSystems))->addWidget(FCoordViewerList);
    Panel_MoreCoordSystems->layout()->setContentsMargins(0, 0, 0, 0);
    (new QVBoxLayout(Panel_Main))->addWidget(Panel_MoreCoordSystems);
    Panel_Main->layout()->setContentsMargins(0, 0, 0, 0);

    FPanel_Bottom = new QWidget(this);
    FPanel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    ButtonOK = new QPushButton(FPanel_Bottom);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(FPanel_Bottom);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* bottom = new QHBoxLayout(FPanel_Bottom);
    bottom->addStretch();
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanel_Input);
    // The stretch gives any extra height to the list, while the input and the buttons keep theirs.
    layout->addWidget(Panel_Main, 1);
    layout->addWidget(FPanel_Bottom);

    // A tree widget starts with a column of its own, which would stand before the three added
    // here. Their order is fixed by TCoordRowItem: name, X, Y.
    FCoordViewerList->setColumnCount(0);
    FCoordViewerList->AddColumn(20993, 150);
    FCoordViewerList->AddColumn(QStringLiteral("X"), 150);
    FCoordViewerList->AddColumn(QStringLiteral("Y"), 150);
    // The names are long: their column takes its texts' width.
    FCoordViewerList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // This signal also comes from clear, addItem and setCurrentIndex in code, which is why
    // SystemsChange looks at FInSetup first.
    connect(CBx_Systems, &QComboBox::currentIndexChanged, this, [this] { SystemsChange(); });
    for (TQuarvoSpinEdit* edit : {Edit_X, Edit_Y})
        if (auto* line = edit->findChild<QLineEdit*>())
            connect(line, &QLineEdit::textChanged, this, [this] {
                // SetValue in Setup changes the text as well. Without the flag, the new X would be
                // converted together with a Y not loaded yet.
                if (!FInSetup) CoordEditChange();
            });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Last, because it writes to the buttons and the label created above.
    SetControlText();
}

TDLG_GetCoordinates::~TDLG_GetCoordinates() = default;

void TDLG_GetCoordinates::SetControlText()
{
    setWindowTitle(GetResString(2753));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    FLB_CoordSystem->setText(GetResString(20993) + QLatin1Char(':'));
}

void TDLG_GetCoordinates::Prepare(TYClass_QuarvoObject& AObject, const QString& AMainTabDesc, bool AEditable,
                                  const std::vector<TDestCoordSystemDef>& ADestinations)
{
    // Looked up first, since it can raise: up to here nothing in the dialog has changed.
    IQuarvoDictionary& dictionary = FindEPSGDictionary(AObject, AMainTabDesc, FEPSGCodeField);
    FMainTabDesc = AMainTabDesc;
    Edit_X->setReadOnly(!AEditable);
    Edit_Y->setReadOnly(!AEditable);
    CBx_Systems->setEnabled(AEditable);
    // Only the address is kept, so the object must live until the dialog is done. It and
    // FMainTabDesc have to be set before AddDestination, which finds the target fields through
    // them.
    FQuarvoObject = &AObject;
    {
        const TSetupGuard guard(FInSetup);
        SetCoordDictionary(&dictionary);
    }
    FDestCoords.clear();
    FDestNames.clear();
    for (const TDestCoordSystemDef& destination : ADestinations)
        AddDestination(destination);
    // The destinations' names once: a keystroke converts, it does not look
    // the systems up again.
    for (const TDestCoordSystemDef& destination : FDestCoords) {
        // FDestNames runs parallel to FDestCoords, one name for each destination in the same
        // order, as CoordEditChange builds its rows from it. A system not found is shown by its
        // code.
        const std::optional<TQuarvoCoordSystem> system = FindCoordSystemByEPSG(destination.EPSGCode());
        FDestNames << (system ? system->Name : QString::number(destination.EPSGCode()));
    }
    // Last, as it needs the filled system list to find the object's code and the destinations for
    // the first preview.
    Setup();
}

void TDLG_GetCoordinates::SetCoordDictionary(IQuarvoDictionary* ADictionary)
{
    FCoordDictionary = ADictionary;
    CBx_Systems->clear();
    if (!ADictionary) return;
    TDictionaryLongItems items;
    ADictionary->GetDefaultLongs(items, 0, 0, TDictionaryQueryRestriction());
    for (const TDictionaryLongItem& item : items) {
        // An entry without a code could not be converted from or stored, so it is left out.
        if (!item.Code) continue;
        const QString code = item.Code->Code();
        // The dictionary's text for the code is preferred and the entry's own text is the
        // fallback. The code travels as the item's data, where InputEPSG and Setup read it.
        QString text = ADictionary->SEARCH_DefaultLong(code, false);
        if (text.isEmpty()) text = item.Text;
        CBx_Systems->addItem(text, code);
    }
    // A combo box selects the first item added to it. Without this line an object without a system
    // would seem to have that one.
    CBx_Systems->setCurrentIndex(-1);
}

void TDLG_GetCoordinates::AddDestination(const TDestCoordSystemDef& ADestination)
{
    if (!ADestination.HasDBTargetFields()) {
        FDestCoords.push_back(ADestination);
        return;
    }
    const TYClass_TableStructure& structure = MainStructure(*FQuarvoObject, FMainTabDesc);
    const TYClass_FieldDef& fieldX = RequiredField(structure, ADestination.DestFieldX());
    const TYClass_FieldDef& fieldY = RequiredField(structure, ADestination.DestFieldY());
    // The digits passed by the caller are replaced by those of the fields. The sign is turned
    // because RoundCoordinateHalfEven takes decimals as negative: a field showing 2 decimals gives
    // -2.
    FDestCoords.emplace_back(ADestination.EPSGCode(), ADestination.DestFieldX(), ADestination.DestFieldY(),
                             -fieldX.GetDatabaseUnitDisplayDecimals(),
                             -fieldY.GetDatabaseUnitDisplayDecimals(), ADestination.FieldUpdateOption());
}

// The chosen system's code, or -1 both when nothing is chosen and when the item's code is not a
// number: " 25832 " gives 25832, "local" gives -1. The callers treat -1 as no system.
int TDLG_GetCoordinates::InputEPSG() const
{
    if (CBx_Systems->currentIndex() < 0) return -1;
    bool ok = false;
    const int code = CBx_Systems->currentData().toString().trimmed().toInt(&ok);
    return ok ? code : -1;
}

void TDLG_GetCoordinates::Setup()
{
    const TSetupGuard guard(FInSetup);
    const TYClass_TableStructure& structure = MainStructure(*FQuarvoObject, FMainTabDesc);
    // Limits from an earlier system are taken back first; UpdateValidityRange below sets new ones
    // only for a known system that has an extent.
    Edit_X->SetMinValue(0);
    Edit_X->SetMaxValue(0);
    Edit_Y->SetMinValue(0);
    Edit_Y->SetMaxValue(0);
    Edit_X->SetFloatDecimals(
        RequiredField(structure, QStringLiteral("XCOORD")).GetDatabaseUnitDisplayDecimals());
    Edit_Y->SetFloatDecimals(
        RequiredField(structure, QStringLiteral("YCOORD")).GetDatabaseUnitDisplayDecimals());
    Edit_X->SetValue(FQuarvoObject->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")));
    Edit_Y->SetValue(FQuarvoObject->GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")));
    const QString epsg = FQuarvoObject->GENDATA_GetFieldContent(FEPSGCodeField).trimmed();
    int chosen = -1;
    // Takes the first item whose code equals the stored one, apart from spaces and case. Without a
    // match chosen stays -1, and the edits and OK end up disabled.
    for (int i = 0; i < CBx_Systems->count() && chosen < 0; ++i)
        if (CBx_Systems->itemData(i).toString().trimmed().compare(epsg, Qt::CaseInsensitive) == 0) chosen = i;
    // The guard keeps SystemsChange from reacting, so its steps follow here one by one: range,
    // preview, edits and OK.
    CBx_Systems->setCurrentIndex(chosen);
    UpdateValidityRange();
    const bool destinations = !FDestCoords.empty();
    Panel_Main->setVisible(destinations);
    int height = FPanel_Input->sizeHint().height() + FPanel_Bottom->sizeHint().height() + 50;
    if (destinations) {
        // Works in spite of the guard: the flag is tested by the signal handlers, not by this
        // method.
        CoordEditChange();
        height = FPanel_Input->sizeHint().height() + FPanel_Bottom->sizeHint().height() + 200;
    }
    resize(std::max(width(), 520), height);
    // The edits follow the choice from the start, as after a change.
    Edit_X->setEnabled(chosen >= 0);
    Edit_Y->setEnabled(chosen >= 0);
    UpdateOK();
}

void TDLG_GetCoordinates::UpdateValidityRange()
{
    const std::optional<TQuarvoCoordSystem> system = FindCoordSystemByEPSG(InputEPSG());
    if (!system || system->Unknown || !system->HasExtent) return;
    Edit_X->SetMinValue(system->Extent.MinX);
    Edit_X->SetMaxValue(system->Extent.MaxX);
    Edit_Y->SetMinValue(system->Extent.MinY);
    Edit_Y->SetMaxValue(system->Extent.MaxY);
}

// The numbers in the edits are not converted to the new system; they are read as coordinates in
// it, and the destinations are calculated again from there.
void TDLG_GetCoordinates::SystemsChange()
{
    if (FInSetup) return;
    CoordEditChange();
    UpdateValidityRange();
    Edit_X->setEnabled(CBx_Systems->currentIndex() >= 0);
    Edit_Y->setEnabled(CBx_Systems->currentIndex() >= 0);
    UpdateOK();
}

void TDLG_GetCoordinates::DestinationValues(const TDestCoordSystemDef& ADest, int AInputEPSG,
                                            double AEnteredX, double AEnteredY, double& AX, double& AY) const
{
    AX = AEnteredX;
    AY = AEnteredY;
    // A destination in the input system skips the conversion and is only rounded: 3500000.126 with
    // an X_NK of -2 becomes 3500000.13.
    if (ADest.EPSGCode() != AInputEPSG)
        RequiredQuarvoEditCoordinateServices().ConvertCoordinate2D(AInputEPSG, ADest.EPSGCode(), AX, AY);
    AX = RoundCoordinateHalfEven(AX, ADest.X_NK());
    AY = RoundCoordinateHalfEven(AY, ADest.Y_NK());
}

void TDLG_GetCoordinates::CoordEditChange()
{
    Panel_MoreCoordSystems->setVisible(!FDestCoords.empty());
    if (FDestCoords.empty()) return;
    const int input = InputEPSG();
    if (input == -1) {
        // Without a system no destination has a value. The empty list also fails the count test
        // below, so the rows are made anew once a system is chosen.
        FCoordViewerList->clear();
        return;
    }
    // The rows are kept and their texts replaced.
    if (FCoordViewerList->topLevelItemCount() != int(FDestCoords.size())) {
        FCoordViewerList->clear();
        // The list given to the constructor owns each row, and clear deletes them.
        for (const QString& name : FDestNames)
            new TCoordRowItem(FCoordViewerList, name);
    }
    // The entered point is read once for all destinations.
    const double enteredX = Edit_X->Value();
    const double enteredY = Edit_Y->Value();
    for (size_t i = 0; i < FDestCoords.size(); ++i) {
        double x = 0, y = 0;
        // The dash stands until the conversion has succeeded. As the try block lies inside the
        // loop, one failing destination leaves the other rows with their numbers.
        QString textX = QStringLiteral("-");
        QString textY = textX;
        try {
            DestinationValues(FDestCoords[i], input, enteredX, enteredY, x, y);
            textX = PointText(x);
            textY = PointText(y);
        } catch (const EQuarvoError&) {
            // A point the system cannot take: the row says so instead of a
            // number, the dialog stays open.
        }
        // Every row of the list is made above.
        static_cast<TCoordRowItem*>(FCoordViewerList->topLevelItem(int(i)))->SetTexts(textX, textY);
    }
}

void TDLG_GetCoordinates::UpdateOK()
{
    // OK writes the chosen system: without one there is nothing to write.
    ButtonOK->setEnabled(InputEPSG() != -1);
}

void TDLG_GetCoordinates::ButtonOKClick()
{
    const int input = InputEPSG();
    if (input == -1) return;
    // Every destination first, so that a failed conversion writes nothing.
    const double x = Edit_X->Value();
    const double y = Edit_Y->Value();
    std::vector<std::pair<double, double>> values;
    for (const TDestCoordSystemDef& destination : FDestCoords) {
        double destX = 0, destY = 0;
        // An error is not caught here, unlike in the preview: it leaves the method before the
        // first field is written and before accept.
        if (destination.HasDBTargetFields()) DestinationValues(destination, input, x, y, destX, destY);
        // Destinations without target fields add a pair of zeros, so that values and FDestCoords
        // keep the same index in the loop below.
        values.emplace_back(destX, destY);
    }
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, x);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, y);
    // Written from the parsed number, so spaces around the dictionary's code do not reach the
    // object.
    FQuarvoObject->GENDATA_SetFieldContent(FEPSGCodeField, QString::number(input), false, true);
    FModifiedField.clear();
    // Each entry has the form name=value with a point as decimal separator, the system's for
    // instance ending in "=31467". The list is built anew on each OK.
    FModifiedField << QStringLiteral("XCOORD=") + PointText(x) << QStringLiteral("YCOORD=") + PointText(y)
                   << FEPSGCodeField + QLatin1Char('=') + QString::number(input);
    for (size_t i = 0; i < FDestCoords.size(); ++i) {
        const TDestCoordSystemDef& destination = FDestCoords[i];
        if (!destination.HasDBTargetFields()) continue;
        FQuarvoObject->GENDATA_SetFieldContentReal(destination.DestFieldX(), true, values[i].first);
        FQuarvoObject->GENDATA_SetFieldContentReal(destination.DestFieldY(), true, values[i].second);
        FModifiedField << destination.DestFieldX() + QLatin1Char('=') + PointText(values[i].first)
                       << destination.DestFieldY() + QLatin1Char('=') + PointText(values[i].second);
    }
    // Ends exec with Accepted, on which RunCoordinateDialog hands the list to its caller.
    accept();
}

// Returns true only after OK. The zeros are placeholders, as AddDestination puts in the digits of
// the fields; all six target fields must exist in the table, or the call raises before the dialog
// appears.
bool ExecuteCoordinateDialog(TYClass_QuarvoObject* AObject, QStringList& AList, bool AEditable)
{
    return RunCoordinateDialog(AObject, AList, AEditable, QStringLiteral("MOS2STAM"),
                               {TDestCoordSystemDef(25833, QStringLiteral("XCOORD_UTM"),
                                                    QStringLiteral("YCOORD_UTM"), 0, 0, fuo_Override),
                                TDestCoordSystemDef(31468, QStringLiteral("XCOORD_4"),
                                                    QStringLiteral("YCOORD_4"), 0, 0, fuo_Override),
                                TDestCoordSystemDef(31469, QStringLiteral("XCOORD_5"),
                                                    QStringLiteral("YCOORD_5"), 0, 0, fuo_Override)});
}

bool ExecuteCoordinateDialogByTable(TYClass_QuarvoObject* AObject, QStringList& AList, bool AEditable,
                                    const QString& AStructureDescriptor)
{
    // Needed here as well, because an unknown descriptor returns before RunCoordinateDialog could
    // clear the list.
    AList.clear();
    QString table;
    // The descriptor, compared without regard to case, decides only the table; both tables need
    // the same six target fields named below.
    if (AStructureDescriptor.compare(QLatin1String("VANDOREL"), Qt::CaseInsensitive) == 0)
        table = QStringLiteral("VANDOSTM");
    else if (AStructureDescriptor.compare(QLatin1String("OSKWERT"), Qt::CaseInsensitive) == 0)
        table = QStringLiteral("QUSOSTM");
    else
        return false;
    return RunCoordinateDialog(
        AObject, AList, AEditable, table,
        {TDestCoordSystemDef(25832, QStringLiteral("UTM_OST"), QStringLiteral("UTM_NORD"), 0, 0,
                             fuo_Override),
         TDestCoordSystemDef(31466, QStringLiteral("RECHTS2"), QStringLiteral("HOCH2"), 0, 0, fuo_Override),
         TDestCoordSystemDef(31467, QStringLiteral("RECHTS3"), QStringLiteral("HOCH3"), 0, 0, fuo_Override)});
}
