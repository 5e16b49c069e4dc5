/*
 * Edits one layer-query condition of a log through a field list and a code edit. Binding finds the
 * graphic element above the condition and takes the type definitions of its object; FillEdits then
 * builds the field list from them and shows the stored values. User changes travel the other way:
 * the handlers write the field key or the typed codes into the condition and report a change that
 * recalculates the pictures. The dictionary buttons resolve the chosen field to its dictionary and
 * hand it to dialogs installed from outside. Binding has to precede filling, because the list
 * depends on ObjectDefinitions.
 */
#include "ui/logs/frames/log/FRM_LogLayerSingleQuery.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_Log.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include <QToolButton>

QUARVO_FRAME_IMPL(TYFRM_LogLayerSingleQuery)

namespace {

constexpr int kSingleQueryFrameWidth = 340;
constexpr int kResultListGlyph = 34;

}  // namespace

TYFRM_LogLayerSingleQuery::TYFRM_LogLayerSingleQuery(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kSingleQueryFrameWidth, 170);
    resize(kSingleQueryFrameWidth, 170);
    LBFields = GrfLabel(panel, "LBFields", 8, 6, 300, GetResStringColon(1119));
    CBFields = new TQuarvoCBDropDownList(panel);
    CBFields->setObjectName(QStringLiteral("CBFields"));
    CBFields->setGeometry(8, 24, 324, 22);
    LBCodes = GrfLabel(panel, "LBCodes", 8, 54, 300, GetResStringColon(4115));
    EDCodes = GrfButtonEdit(panel, "EDCodes", 8, 72, 296);
    Bt_DictWild =
        GrfSpeedButton(panel, "Bt_DictWild", 308, 72, kResultListGlyph, 5932, [this] { Bt_DictWildClick(); });
    LBSign = GrfLabel(panel, "LBSign", QRect(8, 104, 324, 60),
                      GetResString(4389) + QLatin1Char('\n') + GetResString(4568));
    LBSign->setWordWrap(true);
    // activated fires only for a choice by the user, so setCurrentIndex in FillEdits does not
    // reach CBFieldsChange. textChanged on the next line also fires for setText, so there
    // EDCodesChange relies on FInSetup while the edits are being filled.
    connect(CBFields, &QComboBox::activated, this, [this] { CBFieldsChange(); });
    connect(EDCodes, &QLineEdit::textChanged, this, [this] { EDCodesChange(); });
    connect(EDCodes, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDCodesButtonClick(); });
}

TYClass_LogLayerSingleQuery* TYFRM_LogLayerSingleQuery::Query() const
{
    return QuarvoCast<TYClass_LogLayerSingleQuery>(GetPropertyClassObject());
}

void TYFRM_LogLayerSingleQuery::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Both pointers are set anew at each binding, so nothing of an earlier object remains.
    // FillEdits and ChosenFieldDictionary test ObjectDefinitions for null.
    const TYClass_GraphicElementar* element = GrfAbove<TYClass_GraphicElementar>(AProperty);
    CurrentObject = element ? element->DATA_GetObject() : nullptr;
    ObjectDefinitions = CurrentObject ? CurrentObject->QuarvoObjectDefinitions() : nullptr;
}

void TYFRM_LogLayerSingleQuery::FillEdits()
{
    TYClass_LogLayerSingleQuery* q = Query();
    if (!q) return;
    CBFields->clear();
    if (ObjectDefinitions) {
        QStringList fields;
        ObjectDefinitions->GetLayerQueryFields(fields);
        CBFields->addItems(fields);
    }
    // Entries are matched by their bracketed key, not their caption: with "Soil [DEMO.SOIL]" and
    // "Rock [DEMO.ROCK]" listed, a stored DEMO.ROCK gives index 1. The first match ends the loop.
    int index = -1;
    for (int i = 0; i < CBFields->count() && index < 0; ++i)
        if (LogBracketKey(CBFields->itemText(i)) == q->QueryField()) index = i;
    // A stored field the shown object's type does not offer stays shown.
    if (index < 0 && !q->QueryField().isEmpty()) {
        // The key serves as caption too, so OLD.CLASS appears as "OLD.CLASS [OLD.CLASS]" and
        // choosing it again stores the same key.
        CBFields->insertItem(0, LogBracketed(q->QueryField(), q->QueryField()));
        index = 0;
    }
    CBFields->setCurrentIndex(index);
    EDCodes->setText(q->QueryDefinition());
    SetDictionaryEnabling();
}

IQuarvoDictionary* TYFRM_LogLayerSingleQuery::ChosenFieldDictionary() const
{
    if (!ObjectDefinitions || CBFields->currentIndex() < 0) return nullptr;
    return ObjectDefinitions->FindLayerQueryFieldDictionary(LogBracketKey(CBFields->currentText()));
}

void TYFRM_LogLayerSingleQuery::SetDictionaryEnabling()
{
    // The pickers are the model editors' dialogs: without them installed
    // the buttons are off.
    EDCodes->Button()->setEnabled(bool(QuarvoDictionaryDialogs().AppendDictionaryCode));
    Bt_DictWild->setEnabled(bool(QuarvoDictionaryDialogs().ShowWildcardCodeDlg));
}

void TYFRM_LogLayerSingleQuery::CBFieldsChange()
{
    TYClass_LogLayerSingleQuery* q = Query();
    if (FInSetup || !q) return;
    // Only the bracketed part is stored, the same form that FillEdits compares with.
    q->SetQueryField(LogBracketKey(CBFields->currentText()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogLayerSingleQuery::EDCodesChange()
{
    TYClass_LogLayerSingleQuery* q = Query();
    if (FInSetup || !q) return;
    // The trimming works on a copy. The edit keeps its trailing blank, so a user can type "S, G"
    // although "S," is what is stored after the blank. Text made of blanks alone is stored as
    // empty.
    QString codes = EDCodes->text();
    while (!codes.isEmpty() && codes.back().isSpace())
        codes.chop(1);
    q->SetQueryDefinition(codes);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogLayerSingleQuery::EDCodesButtonClick()
{
    if (FInSetup || !Query()) return;
    // The picker receives the edit itself. When it changes the text, textChanged runs
    // EDCodesChange, which stores the codes and reports the change, so nothing is stored here.
    const auto& append = QuarvoDictionaryDialogs().AppendDictionaryCode;
    if (IQuarvoDictionary* dictionary = ChosenFieldDictionary(); dictionary && append)
        append(dictionary, EDCodes);
}

void TYFRM_LogLayerSingleQuery::Bt_DictWildClick()
{
    if (FInSetup || !Query()) return;
    // This dialog gets only the current text, not the edit, and the handler changes neither the
    // condition nor the picture.
    const auto& wildcards = QuarvoDictionaryDialogs().ShowWildcardCodeDlg;
    if (IQuarvoDictionary* dictionary = ChosenFieldDictionary(); dictionary && wildcards)
        wildcards(dictionary, EDCodes->text());
}
