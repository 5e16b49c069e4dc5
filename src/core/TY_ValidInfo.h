// The record every validity check of an object or a field value fills
// (TTY_ValidInfo), the restriction of a dictionary query it may carry, and the
// spelling marks of an edit control's text.
//
// These are plain value classes: callers keep them on the stack or as members.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Object.h"

#include <QChar>
#include <QRect>
#include <QString>

#include <functional>

class QObject;

class QPainter;
class TY_Quarvo;

class TDictionaryQueryRestriction {
public:
    TDictionaryQueryRestriction() = default;

    QString ClassNodes;
    QString CodeStartsWith;
    QString InputCategory;
    QString InputCategoryName;
    bool InputCategoryWarning = false;
    bool EmptyClass = false;

    // Empties the four texts and clears both flags.
    void Clear();
    // Copies everything except InputCategoryWarning, which keeps its value.
    void Assign(const TDictionaryQueryRestriction& Source);
};

// Which layer-description rules apply: plain, after the SEP 3 standard, after
// the KA4 soil-mapping guideline.
enum TTY_ValidLayerType : quint8 { rt_standard, rt_sep3, rt_ka4 };

class TTY_ValidInfo {
public:
    TTY_ValidInfo() { Clear(); }

    // ---- What the caller knows about the value being checked ----
    qint32 InFieldIndex;
    QString InFieldLongName;
    qint32 InFieldMaxLen;  // in characters
    QString InFieldDictionary;
    TDictionaryQueryRestriction InFieldDictionaryRestriction;
    bool InFieldLayerSEP1;
    qint32 InFieldLayerSEP1Dict;
    TTY_ValidLayerType InLayerValidType;
    bool InLayerSubLayer;
    double InLayerTop;
    double InLayerBottom;
    QString InLayerFieldData;
    qint32 MaskPageIdx;
    qint32 MaskEntryIdx;
    bool CheckReadOnlyFields;
    bool WithShowMessage;
    // Not touched by Clear: a caller that asks for warnings keeps asking.
    bool IsWarning = false;
    bool ShowF1Text;

    // ---- The outcome ----
    bool IsValid;
    bool InvalidEmpty;
    TY_Quarvo* InvalidClass;  // not owned
    QString ErrorMessage;
    qint32 ErrorStart;
    qint32 ErrorLength;
    qint32 ErrorNumber;  // string-resource ID of the message
    qint32 ErrorNumber2;
    QChar ErrorChar;
    qint32 ErrorNode;
    TObject* ErrorRelNode;  // not owned
    QString ErrorExtInfo;

    // Every field back to its start value, IsWarning excepted.
    void Clear();
    // Null without an invalid object; else the invalid object or its nearest
    // ancestor that shows in a tree view.
    TY_Quarvo* FindVisibleInvalidClass() const;
    // The message text of ErrorNumber; 1855 is formatted with ErrorChar and
    // 8894 with InFieldMaxLen, every other text is returned as it stands.
    QString ValidMessageByErrorNumber() const;
};

enum TSpellErrorType : quint8 { mispct_Error, mispct_InputCategoryWarning };

class TSpellElement : public TObject {
public:
    static QuarvoPtr<TSpellElement> Create(qint32 AErrorPosition, const QString& AErrorString,
                                           TSpellErrorType AErrorType);

    // Number of characters of the text in front of the faulty part.
    qint32 ErrorPosition = 0;
    TSpellErrorType ErrorType = mispct_Error;
    QString ErrorString;

protected:
    TSpellElement() = default;
    ~TSpellElement() override = default;
};

// The spelling faults of an edit control's text. The checks that find them
// live with their callers; they set Content and append one element per fault.
class TQuarvoEditSpellChecker {
public:
    QString Content;
    qint32 CursorPos = 0;
    TQuarvoObjectCollectionBase<TSpellElement> SpellElements;  // owning

    // Underlines each fault in the text line TextUnderlineBounds (in the
    // painter's coordinates) with the painter's current font: red for an
    // error, blue-grey for an input-category warning. Marks are cut at the
    // right edge; a fault that starts at or beyond it is not drawn. The
    // painter's pen is restored.
    void DrawSpellElements(QPainter& DC, const QRect& TextUnderlineBounds) const;
};

// Called by an edit after each change (sender: the edit) so that its owner
// fills the checker's elements.
using TY_EditSpellCheck = std::function<void(QObject* Sender, TQuarvoEditSpellChecker& Checker)>;
