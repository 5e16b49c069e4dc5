/*
 * Implements the text, frame and output objects around a text element; captions, icons, frame
 * classes and clipboard work depend on which element stands above them in the tree. Owners are
 * looked up by class name through the class table, so the element classes themselves need not be
 * included. TYClass_TextOut holds the text parameters, the font and the frame as children, passes
 * clipboard requests on to the element above, and after loading gives its parameters to the font
 * for the character set check.
 */
#include "graphics/basic/TYClass_TextOut.h"

#include "core/IQuarvoGraphicElementar.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "foundation/richtext/TQuarvoRTF.h"

// Classes declared with QUARVO_ITEMS take both macros; the TYFrame_ classes have no items and take
// only the first.
QUARVO_CLASS_IMPL(TYClass_TextParams)
QUARVO_ITEMS_IMPL(TYClass_TextParams)
QUARVO_CLASS_IMPL(TYClass_TextFrame)
QUARVO_ITEMS_IMPL(TYClass_TextFrame)
QUARVO_CLASS_IMPL(TYClass_TextOut)
QUARVO_ITEMS_IMPL(TYClass_TextOut)
QUARVO_CLASS_IMPL(TYFrame_VarTextMacro)
QUARVO_CLASS_IMPL(TYFrame_RTFVarTextMacro)
QUARVO_CLASS_IMPL(TYFrame_RTFSimpleText)

namespace {

// The nearest ancestor of the class named, or null (also while that class
// belongs to a library that is not there).
TY_Quarvo* TextOwner(const TY_Quarvo& Object, const char* ClassName)
{
    // An id of 0 is an unknown class, which callers then see as a missing ancestor.
    const quint16 id = QuarvoTableClassID(QString::fromLatin1(ClassName));
    return id != 0 ? Object.GetParentClass(id) : nullptr;
}

}  // namespace

// ---- Text parameters -------------------------------------------------------------------------

void TYClass_TextParams::InitProperties()
{
    // Raised before the inherited call, so the flag covers the whole set-up, the two setters below
    // included.
    FInInitStructure = true;
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go only to items reported as created, by their numbers in the item list, so an
    // existing text is not overwritten.
    if (created.Created(1)) SetText(GetResString(1008));
    if (created.Created(4)) SetWordBreakBy(500);
    FInInitStructure = false;
}

QString TYClass_TextParams::GetUserClassName() const
{
    return GetResString(TextOwner(*this, "TYClass_DrawVarText") ? 1142 : 1008);
}

// Uses the same owner test as GetUserClassName, so icon and caption change together.
qint32 TYClass_TextParams::GetImageIndex() const
{
    return TextOwner(*this, "TYClass_DrawVarText") ? 50 : 34;
}

TY_Quarvo* TYClass_TextParams::GetFrameInfoHandler()
{
    // The walk starts at the parent and uses dynamic_cast because the target is an interface, not
    // a class of the table.
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (dynamic_cast<IQuarvoGraphicElementar*>(p)) return p;
    return TextOwner(*this, "TYClass_SitePlan");
}

const TY_ClassInfo& TYClass_TextParams::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The order decides when several owners match: a variable text inside a TYClass_SitePlanScene
    // gets TYFrame_VarTextMacro because the scene is asked first.
    if (TextOwner(*this, "TYClass_SitePlanScene")) return TYFrame_VarTextMacro::QClass;
    if (TextOwner(*this, "TYClass_DrawVarText") || TextOwner(*this, "TYClass_SectionScene"))
        return TYFrame_RTFVarTextMacro::QClass;
    if (TextOwner(*this, "TYClass_DrawText")) return TYFrame_RTFSimpleText::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

QString TYClass_TextParams::GetPlainText() const
{
    return AsRTF() ? RTFToPlainText(Text(), false) : Text();
}

void TYClass_TextParams::SetPlainText(const QString& Value)
{
    // The present RTF text supplies the formatting. A text that is not RTF is replaced by Value as
    // given, with its line ends unconverted.
    SetText(AsRTF() ? ReplaceRTFPlainText(Text(), Value) : Value);
}

QString TYClass_TextParams::GetUIEditText() const
{
    QString text = Text();
    // Relies on bare CRs in the stored text; a stored CR LF would come out as CR LF LF.
    text.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    return text;
}

void TYClass_TextParams::SetUIEditText(const QString& Value)
{
    // Trailing blanks, with the line ends and control characters among them.
    QString text = Value;
    qsizetype n = text.size();
    // Blanks at the start stay, and a value of nothing but blanks becomes an empty text.
    while (n > 0 && text[n - 1].unicode() <= ' ')
        --n;
    text.truncate(n);
    // Only the pair is replaced; a lone LF stays in the text.
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    SetText(text);
}

void TYClass_TextParams::PrepareTranslationParams(qint32 DefaultTRC, qint32& ResultTranslateLanguage,
                                                  TSVO_TransOpts& TransOptions) const
{
    ResultTranslateLanguage = Translation() != 0 ? Translation() : DefaultTRC;
    // Assigned rather than added, so options the caller had in the variable are dropped.
    TransOptions = TransOpt(to_UseChar13);
    if (IgnoreDBBackSlash()) TransOptions |= TransOpt(to_DBBackSlashTag);
    if (ReplaceDBBackSlash()) TransOptions |= TransOpt(to_DBFieldCharSpace);
    if (IgnoreUnknownFields()) TransOptions |= TransOpt(to_IgnoreUnknownFields);
}

// ---- Text frame ------------------------------------------------------------------------------

void TYClass_TextFrame::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) TextLine()->SetStyle(0);
    if (created.Created(2)) TextBorder()->SetStyle(0);
}

QString TYClass_TextFrame::GetUserClassName() const
{
    return GetResString(1030);
}

// The order is left, top, right, bottom, unlike the item list with top, bottom, left, right. All
// four have the same type, so a swapped pair still compiles.
void TYClass_TextFrame::SetMargins(quint16 Left, quint16 Top, quint16 Right, quint16 Bottom)
{
    SetLeftMargin(Left);
    SetTopMargin(Top);
    SetRightMargin(Right);
    SetBottomMargin(Bottom);
}

// ---- Text output -----------------------------------------------------------------------------

void TYClass_TextOut::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TextOut::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The check needs the text and the font's character set together, so it waits until both
    // children are complete. The 1 is the number of the Text item.
    Font()->CheckCyrillicProperty(TextParams(), 1);
}

QString TYClass_TextOut::GetUserClassName() const
{
    return GetResString(2494);
}

TY_Quarvo* TYClass_TextOut::ClipboardElement() const
{
    if (TY_Quarvo* text = TextOwner(*this, "TYClass_DrawText")) return text;
    return TextOwner(*this, "TYClass_DrawVarText");
}

void TYClass_TextOut::CopyToClipboard()
{
    if (TY_Quarvo* element = ClipboardElement())
        element->CopyToClipboard();
    else
        inherited::CopyToClipboard();
}

void TYClass_TextOut::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    // The inherited call comes first because it resets the options; a tclpo_PasteClass included
    // before it would be lost.
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    const TY_Quarvo* element = ClipboardElement();
    // The classes must be identical; a class derived from the element's class does not count.
    if (element && ClipboardClass == &element->ClassType())
        ClipboardInfo.ClipboardInfo.Include(tclpo_PasteClass);
}

void TYClass_TextOut::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    TY_Quarvo* element = ClipboardElement();
    // With an element above, a class paste ends here: an object of another class is ignored and
    // does not reach the inherited method. Other options, or a null ClipClass, do reach it.
    if (element && ClipClass && InsertOption == tclpo_PasteClass) {
        if (&ClipClass->ClassType() == &element->ClassType())
            element->ExecutePasteFromClipboard(ClipClass, InsertOption);
        return;
    }
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}
