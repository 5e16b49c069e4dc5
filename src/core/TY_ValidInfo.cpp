/*
 * Resets and reads the validity record, walks an object tree to fill it, and draws underlines
 * below spelling faults. A check starts in CheckClassValid, which clears the record once and then
 * hands the same record down the tree. Each object writes its own findings into it, and the walk
 * stops at the first refusal, so the record describes that object.
 */
#include "core/TY_ValidInfo.h"

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

// ---- TDictionaryQueryRestriction ---------------------------------------------------------

void TDictionaryQueryRestriction::Clear()
{
    ClassNodes.clear();
    CodeStartsWith.clear();
    InputCategory.clear();
    InputCategoryName.clear();
    InputCategoryWarning = false;
    EmptyClass = false;
}

void TDictionaryQueryRestriction::Assign(const TDictionaryQueryRestriction& Source)
{
    ClassNodes = Source.ClassNodes;
    CodeStartsWith = Source.CodeStartsWith;
    InputCategory = Source.InputCategory;
    InputCategoryName = Source.InputCategoryName;
    EmptyClass = Source.EmptyClass;
}

// ---- TTY_ValidInfo -------------------------------------------------------------------------

void TTY_ValidInfo::Clear()
{
    InFieldIndex = -1;
    InFieldLongName.clear();
    InFieldMaxLen = 0;
    InFieldDictionary.clear();
    InFieldDictionaryRestriction.Clear();
    InFieldLayerSEP1 = false;
    InFieldLayerSEP1Dict = 2;
    InLayerValidType = rt_standard;
    InLayerSubLayer = false;
    InLayerTop = 0;
    InLayerBottom = 0;
    InLayerFieldData.clear();
    MaskPageIdx = 0;
    MaskEntryIdx = 0;
    CheckReadOnlyFields = false;
    WithShowMessage = true;
    ShowF1Text = false;
    IsValid = true;
    InvalidEmpty = false;
    InvalidClass = nullptr;
    ErrorMessage.clear();
    ErrorStart = 0;
    ErrorLength = 0;
    ErrorNumber = 0;
    ErrorNumber2 = 0;
    ErrorChar = QChar(0);
    ErrorNode = 0;
    ErrorRelNode = nullptr;
    ErrorExtInfo.clear();
}

TY_Quarvo* TTY_ValidInfo::FindVisibleInvalidClass() const
{
    return InvalidClass ? InvalidClass->TreeViewUI_FindVisibleClass() : nullptr;
}

QString TTY_ValidInfo::ValidMessageByErrorNumber() const
{
    // These two texts have a placeholder that the record can fill. Another text with a placeholder
    // comes back with it unfilled.
    switch (ErrorNumber) {
    case 1855: return GetResStringFmt(1855, {QString(ErrorChar)});
    case 8894: return GetResStringFmt(8894, {InFieldMaxLen});
    default: return GetResString(quint32(ErrorNumber));
    }
}

// ---- Spelling marks --------------------------------------------------------------------------

QuarvoPtr<TSpellElement> TSpellElement::Create(qint32 AErrorPosition, const QString& AErrorString,
                                               TSpellErrorType AErrorType)
{
    // The constructor is protected, so objects are made here and leave in an owning pointer.
    QuarvoPtr<TSpellElement> e(new TSpellElement());
    e->ErrorPosition = AErrorPosition;
    e->ErrorString = AErrorString;
    e->ErrorType = AErrorType;
    return e;
}

void TQuarvoEditSpellChecker::DrawSpellElements(QPainter& DC, const QRect& TextUnderlineBounds) const
{
    // The right edge is exclusive, and so is the end of each mark: the pixel
    // columns left .. right-1 belong to the line.
    const int left = TextUnderlineBounds.x();
    const int right = TextUnderlineBounds.x() + TextUnderlineBounds.width();
    const int y = TextUnderlineBounds.y() + 1;
    const QFontMetrics metrics(DC.font());
    for (const TSpellElement* element : SpellElements) {
        // Holds the position inside the text: -3 counts as 0, and 99 in a text of three characters
        // counts as 3. The width of the text before it gives the start of the mark.
        const qsizetype prefix = std::clamp<qsizetype>(element->ErrorPosition, 0, Content.size());
        const int x = left + metrics.horizontalAdvance(Content.left(prefix));
        if (x >= right) continue;
        const int end = std::min(x + metrics.horizontalAdvance(element->ErrorString), right);
        if (end <= x) continue;
        const QColor colour = element->ErrorType == mispct_Error ? QColor(255, 0, 0) : QColor(75, 172, 198);
        const QPen previous = DC.pen();
        const bool antialiased = DC.testRenderHint(QPainter::Antialiasing);
        // Without this the line could be smeared over neighbouring pixel rows in a blended colour.
        DC.setRenderHint(QPainter::Antialiasing, false);
        DC.setPen(QPen(colour, 1, Qt::SolidLine));
        // drawLine includes its end point, hence end - 1: a mark from 10 to 15 covers the columns
        // 10 to 14.
        DC.drawLine(QPoint(x, y), QPoint(end - 1, y));
        DC.setPen(previous);
        DC.setRenderHint(QPainter::Antialiasing, antialiased);
    }
}

// ---- The check of an object tree ----------------------------------------------------------------

namespace {

// Checks the object first and its items after it, depth first, and returns at the first refusal.
bool CheckOne(TY_Quarvo* obj, TTY_ValidInfo& ValidInfo, bool Recursive)
{
    // Set before the check, so a refusing object is already named. After a successful walk it
    // still points to the last object checked, so callers must go by the result, not by this
    // pointer.
    ValidInfo.InvalidClass = obj;
    if (!obj->ClassIsValid(obj, ValidInfo)) return false;
    if (!Recursive) return true;
    // Items that are not TY_Quarvo objects are passed over; the test also makes the cast valid.
    for (TY_Object* item : obj->Items())
        if (item->IsQuarvo() && !CheckOne(static_cast<TY_Quarvo*>(item), ValidInfo, true)) return false;
    return true;
}

}  // namespace

bool TY_Quarvo::CheckClassValid(TTY_ValidInfo& ValidInfo, bool Recursive)
{
    // Cleared here and not in CheckOne, which would wipe the record again for each item.
    ValidInfo.Clear();
    return CheckOne(this, ValidInfo, Recursive);
}
