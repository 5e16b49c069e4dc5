// The map preview of the object editor's general data page: shown by its
// button for a loaded object, made the first time it shows over the
// installed geometry editor, and kept in step with the general-data mask in
// both directions.
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/QuarvoGeometryEditorPanel.h"
#include "ui/editors/object/TBAS_EDITOR.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"

#include <QAction>
#include <QSplitter>
#include <QVBoxLayout>

// Decides whether the map panel shows, builds it when first needed and passes coordinates between
// it and the mask. UpdateMapPreview hands the panel its object and the right to take input. A
// point changed on the map arrives in Event_MapCoordinateChanged and is written into the mask's
// fields; a field changed in the mask goes through MapPreviewFieldChanged, which has the panel
// read the object again.
bool TBAS_EDITOR::MapPreviewShown() const
{
    return FMapPreview && PNMapPreview && !PNMapPreview->isHidden();
}

void TBAS_EDITOR::UpdateMapPreview()
{
    const QAction* map = Action(BasTag::PrevMap);
    // The maker is part of the condition because it is called further down without another check.
    const bool wanted = FQuarvoObject && FCurrentEditorType == ::GenData_Editor && !FClassEditor && map &&
                        map->isChecked() && QuarvoGeometryEditorMaker();
    if (!wanted) {
        PNMapPreview->hide();
        return;
    }
    if (!FMapPreview) {
        std::unique_ptr<IQuarvoGeometryEditor> editor = QuarvoGeometryEditorMaker()(PNMapPreview);
        // FMapPreview stays null when the maker returns nothing, so the next call tries again.
        if (!editor) {
            PNMapPreview->hide();
            return;
        }
        FMapPreview = new TQuarvoGeometrieEditorPanel(PNMapPreview, std::move(editor));
        FMapPreview->setObjectName(QStringLiteral("MapPreviewPanel"));
        auto* layout = new QVBoxLayout(PNMapPreview);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(FMapPreview);
        FMapPreview->MessageHandler = this;
        FMapPreview->SetupControls();
        FMapPreview->OnCoordinateChanged = [this](QObject* Sender, double X, double Y, int EPSGCode) {
            // The event takes Y before X, the callback X before Y. Both are doubles, so a mix-up
            // here would compile.
            Event_MapCoordinateChanged(Sender, EPSGCode, Y, X);
        };
        FMapPreview->OnActivateGeometryEditor = [this](QObject* Sender) {
            Event_ActivateGeometryEditor(Sender);
        };
        // No object counts as set up yet, which forces SetupEdits below for the new panel.
        FMapPreviewObject = nullptr;
    }
    // Read before show(), which clears the hidden state.
    const bool wasHidden = PNMapPreview->isHidden();
    PNMapPreview->show();
    // Set up again for another object, or after the panel was closed.
    if (wasHidden || FMapPreviewObject != FQuarvoObject.get()) {
        FMapPreview->SetupEdits(FQuarvoObject.get());
        FMapPreviewObject = FQuarvoObject.get();
    }
    // Set on each update, since edit mode can change while the object stays the same.
    FMapPreview->SetInputEnabled(FInEditMode && !IsObjectReadOnly(FQuarvoObject.get()));
}

void TBAS_EDITOR::Event_MapCoordinateChanged(QObject* Sender, int EPSGCode, double Y, double X)
{
    Q_UNUSED(Sender);
    if (!FMaskEditor || FMaskEditor->EdType() != MSKEdGeneralData || !FMaskEditor->DataTable()) return;
    const TYClass_FieldDefs* fields = FMaskEditor->DataTable()->FieldDefs();
    TYClass_FieldDef* xField = fields ? fields->FindFieldDef(QStringLiteral("XCOORD")) : nullptr;
    TYClass_FieldDef* yField = fields ? fields->FindFieldDef(QStringLiteral("YCOORD")) : nullptr;
    // Without both fields nothing is written, so the mask does not get half a point.
    if (!xField || !yField) return;
    // Each value with the decimals its field takes, a point as separator.
    const auto text = [](TYClass_FieldDef* AField, double AValue) {
        const TYClass_FieldValidate* options =
            AField->ValidateOptions() ? AField->ValidateOptions() : AField->PrepareValidationOptions();
        // Two decimals are used when the field has no validation options.
        return FloatToStrFixedPoint(options ? options->ValidateFloatMaxDec() : 2, AValue);
    };
    // All three values go in one call, so the coordinates arrive together with the system they
    // belong to.
    FMaskEditor->UpdateFieldContents({QStringLiteral("XCOORD=") + text(xField, X),
                                      QStringLiteral("YCOORD=") + text(yField, Y),
                                      QStringLiteral("EPSG=") + QString::number(EPSGCode)});
    FMaskEditor->GeometryContentChanged();
}

void TBAS_EDITOR::Event_ActivateGeometryEditor(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (FMaskEditor) FMaskEditor->GeometryCheckDataFromEdit();
}

void TBAS_EDITOR::MapPreviewFieldChanged(const QString& FieldName)
{
    // A change made while the panel is hidden is not lost: UpdateMapPreview sets the object up
    // again when it shows.
    if (FCurrentEditorType != ::GenData_Editor || !MapPreviewShown()) return;
    for (const char* name : {"XCOORD", "YCOORD", "EPSG"})
        if (FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            // One update reads the coordinates anew, so the loop ends at the first match.
            FMapPreview->UpdateCoordinatesByQuarvoObject();
            return;
        }
}
