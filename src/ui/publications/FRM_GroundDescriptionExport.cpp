/*
 * Gives the ground-description export its choice of description type, once for the method and once
 * for the publication step, and shows a plain hint for the unpacking of data sequences. Both
 * choices take their types from the ground-description configuration unless the caller filled
 * DescriptionTypes before the frame is filled. The method frame stores the position in the list
 * and joins descriptor and macro only just before the run. The step frame stores the macro itself,
 * so its list can be sorted freely.
 */
#include "ui/publications/FRM_GroundDescriptionExport.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/exports/TYClass_PublicationMethodExportAGS.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodExportGroundDescriptions)
QUARVO_FRAME_IMPL(TYFRM_PublicationElementExportGroundDesc)
QUARVO_FRAME_IMPL(TYFRM_PublicationElementUnzipDataSequences)

namespace {

QLabel* Hint(const QString& Text, QWidget* Parent)
{
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    return label;
}

// Two line breaks, which put an empty line between the joined texts.
const QString kParagraph = QStringLiteral("\r\n\r\n");

}  // namespace

TYFRM_PublicationMethodExportGroundDescriptions::TYFRM_PublicationMethodExportGroundDescriptions(
    QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    lbl_DescriptionType = new QLabel(GetResStringColon(3946), this);
    layout->addWidget(lbl_DescriptionType);
    ddl_DescriptionTypes = new QComboBox(this);
    ddl_DescriptionTypes->setObjectName(QStringLiteral("ddl_DescriptionTypes"));
    layout->addWidget(ddl_DescriptionTypes);
    lbl_ExportGroundDesc = Hint(GetResString(4295) + kParagraph + GetResString(4296), this);
    layout->addWidget(lbl_ExportGroundDesc);
    layout->addStretch(1);
    connect(ddl_DescriptionTypes, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // Clearing the list and adding the first entry in FillEdits emit the indexes -1 and 0.
        // Without InSetup() a stored index of 3 would be overwritten with 0 before FillEdits reads
        // it; the test for Index >= 0 drops the state with nothing selected.
        if (!InSetup() && Method() && Index >= 0) Method()->DescriptionItemIndex = Index;
    });
}

// Both callbacks hold this frame's pointer and have to go before the frame does, as the method may
// live on.
TYFRM_PublicationMethodExportGroundDescriptions::~TYFRM_PublicationMethodExportGroundDescriptions()
{
    if (TYClass_PublicationMethodExportGroundDescriptions* m = Method()) {
        m->OnBeforeExecute = nullptr;
        m->OnAfterExecute = nullptr;
    }
}

TYClass_PublicationMethodExportGroundDescriptions*
TYFRM_PublicationMethodExportGroundDescriptions::Method() const
{
    return QuarvoCast<TYClass_PublicationMethodExportGroundDescriptions>(GetPropertyClassObject());
}

void TYFRM_PublicationMethodExportGroundDescriptions::FillEdits()
{
    TYClass_PublicationMethodExportGroundDescriptions* m = Method();
    if (!m) return;
    // The database's ground-description configuration gives the types,
    // unless the caller named them.
    if (GroundDescriptionDescriptor.isEmpty() && DescriptionTypes.isEmpty() && m->Database) {
        // Read only while both members are empty, so a caller's own values stay and a later fill
        // cannot append the types a second time.
        GroundDescriptionDescriptor = AgsGroundDescriptionDescriptor(m->Database);
        for (const TQuarvoAgsDescriptionType& t :
             AgsDescriptionTypes(GroundDescriptionDescriptor, QuarvoUGLConfigs()))
            DescriptionTypes.append({t.Name, t.Macro});
    }
    ddl_DescriptionTypes->clear();
    // This entry takes position 0, so type i of DescriptionTypes stands at i + 1. The list is not
    // sorted, because the stored index is a position in it.
    ddl_DescriptionTypes->addItem(GetResString(2665));
    for (const TGroundDescriptionTypeEntry& t : std::as_const(DescriptionTypes))
        ddl_DescriptionTypes->addItem(t.Name);
    // Keeps a stored index within the list: with three types the range is 0 to 3, so 7 selects the
    // last type and -1 the first entry.
    ddl_DescriptionTypes->setCurrentIndex(
        std::clamp(m->DescriptionItemIndex, 0, int(DescriptionTypes.size())));
    m->OnBeforeExecute = [this](TYClass_PublicationMethod*, bool& CanExecute) { BeforeExecute(CanExecute); };
    m->OnAfterExecute = [this](TYClass_PublicationMethod*) {
        if (ShowInformation)
            ShowInformation(GetResString(2862), GetResString(4294));
        else
            ShowMessageDlg(GetResString(2862), GetResString(4294), mtInformation);
    };
}

// Never refuses the run; it only puts together the text the export works with. With descriptor
// UGLT and index 2 the result is "UGLT:" and the macro of DescriptionTypes.at(1); with index 0 it
// is UGLT alone. The descriptor is assigned afresh first, so repeated runs do not pile up macros.
void TYFRM_PublicationMethodExportGroundDescriptions::BeforeExecute(bool& CanExecute)
{
    CanExecute = true;
    TYClass_PublicationMethodExportGroundDescriptions* m = Method();
    if (!m) return;
    m->DescriptionTypeDesc = GroundDescriptionDescriptor;
    const int index = ddl_DescriptionTypes->currentIndex();
    // Leaves out both the fixed entry at 0 and the -1 of an empty selection, neither of which has
    // a type behind it.
    if (index > 0 && index - 1 < DescriptionTypes.size())
        m->DescriptionTypeDesc += QLatin1Char(':') + DescriptionTypes.at(index - 1).Macro;
}

TYFRM_PublicationElementExportGroundDesc::TYFRM_PublicationElementExportGroundDesc(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    PNHint = Hint(GetResString(4295), this);
    layout->addWidget(PNHint);
    lbl_DescriptionType = new QLabel(GetResStringColon(3946), this);
    layout->addWidget(lbl_DescriptionType);
    ddl_DescriptionTypes = new QComboBox(this);
    ddl_DescriptionTypes->setObjectName(QStringLiteral("ddl_DescriptionTypes"));
    layout->addWidget(ddl_DescriptionTypes);
    layout->addStretch(1);
    connect(ddl_DescriptionTypes, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // The fill also changes the index; without the first test it would replace the step's
        // macro with that of whichever entry was added first.
        if (InSetup() || !Step() || Index < 0) return;
        // The macro comes from the entry's item data, not from its position. The fixed entry
        // carries an empty one, which stands for the first borehole log.
        Step()->SetDescriptionTypeMacro(ddl_DescriptionTypes->itemData(Index).toString());
    });
}

TYClass_PublicationElementExportGroundDesc* TYFRM_PublicationElementExportGroundDesc::Step() const
{
    return QuarvoCast<TYClass_PublicationElementExportGroundDesc>(GetPropertyClassObject());
}

// Rebuilds the sorted list and looks up the step's macro in it. DescriptionTypes itself stays
// unsorted and without the fixed entry, as both changes are made to a copy.
void TYFRM_PublicationElementExportGroundDesc::FillEdits()
{
    const TYClass_PublicationElementExportGroundDesc* s = Step();
    if (!s) return;
    // The program's ground-description configuration gives the types
    // (a step is edited without its database), unless the caller named them.
    if (DescriptionTypes.isEmpty())
        if (const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions())
            for (const TQuarvoAgsDescriptionType& t : AgsDescriptionTypes(
                     definitions->GroundDescription_GetObjectStructureDescriptor(), QuarvoUGLConfigs()))
                DescriptionTypes.append({t.Name, t.Macro});
    // Sorted by name; the first borehole log has no macro.
    QList<TGroundDescriptionTypeEntry> entries = DescriptionTypes;
    // Added before the sort, so the fixed entry can end up anywhere in the list and has to be
    // found by its empty macro.
    entries.append({GetResString(2665), QString()});
    std::sort(entries.begin(), entries.end(),
              [](const auto& A, const auto& B) { return A.Name.compare(B.Name, Qt::CaseInsensitive) < 0; });
    ddl_DescriptionTypes->clear();
    int selected = -1;
    for (const TGroundDescriptionTypeEntry& e : entries) {
        ddl_DescriptionTypes->addItem(e.Name, e.Macro);
        const bool match = s->DescriptionTypeMacro().isEmpty()
                               ? e.Macro.isEmpty()
                               : e.Macro.compare(s->DescriptionTypeMacro(), Qt::CaseInsensitive) == 0;
        // The entry just added is the last one: after the third, count() is 3 and the index 2. The
        // first match wins if a macro occurs twice.
        if (match && selected < 0) selected = ddl_DescriptionTypes->count() - 1;
    }
    // A macro that matches no entry leaves selected at -1 and shows the first entry. That one
    // exists in any case, because the fixed entry is always added.
    ddl_DescriptionTypes->setCurrentIndex(std::max(0, selected));
}

// Has nothing to edit, so it neither overrides FillEdits nor hooks any callback.
TYFRM_PublicationElementUnzipDataSequences::TYFRM_PublicationElementUnzipDataSequences(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    PNHint = Hint(GetResString(2797) + kParagraph + GetResString(2858), this);
    PNHint->setObjectName(QStringLiteral("PNHint"));
    layout->addWidget(PNHint);
    layout->addStretch(1);
}

std::span<const TQuarvoFrameClass* const> GroundDescriptionExportFrameClasses()
{
    // Static, so that the span stays valid after the return. A further frame class has to be
    // entered here to be part of the list.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_PublicationMethodExportGroundDescriptions::QFrameClass,
        &TYFRM_PublicationElementExportGroundDesc::QFrameClass,
        &TYFRM_PublicationElementUnzipDataSequences::QFrameClass,
    };
    return frames;
}
