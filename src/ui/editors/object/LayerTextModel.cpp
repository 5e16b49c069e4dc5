/*
 * Tells where a caret stands in a layer description and finds the first error in it, working on
 * plain string lists. SubLayerMark alone decides whether a line is a component, and both the layer
 * counting and the check rest on it. CheckSyntax walks the lines from the top, splits them at "/"
 * and hands the fields in turn to CheckField, which judges depths itself and leaves coded fields
 * to the dictionaries. A TLineState travels along, so that a component is held against the main
 * layer above it and a main depth against the one before.
 */
#include "ui/editors/object/LayerTextModel.h"

#include "core/TVAL_Types.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_Dictionary.h"

#include <algorithm>

namespace LayerText {

namespace {

// The message's selection runs to the end of the line.
constexpr int WholeLine = 2048;

int LeadingBlanks(QStringView Text)
{
    int n = 0;
    while (n < Text.size() && Text.at(n).isSpace())
        ++n;
    return n;
}

QString WithoutTrailingBlanks(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1).isSpace())
        --n;
    return Text.left(n);
}

// The position of a component line's ">", -1 for any other line.
int SubLayerMark(const QString& Line, bool HasComponents)
{
    // Without components a leading ">" is ordinary text and the line counts as a main layer.
    if (!HasComponents) return -1;
    const int blanks = LeadingBlanks(Line);
    return blanks < Line.size() && Line.at(blanks) == QLatin1Char('>') ? blanks : -1;
}

bool LineIsEmpty(const QString& Line, bool HasComponents)
{
    // With no mark the -1 makes mid start at 0 and the whole line is tested; for "  >  " the mark
    // is 2 and only the blanks from column 3 on are.
    const int mark = SubLayerMark(Line, HasComponents);
    return QStringView(Line).mid(mark + 1).trimmed().isEmpty();
}

int LastLineWithText(const QStringList& Lines, bool HasComponents)
{
    for (int i = int(Lines.size()) - 1; i >= 0; --i)
        if (!LineIsEmpty(Lines.at(i), HasComponents)) return i;
    // With -1 TrimmedLines returns an empty list and the loop of CheckSyntax does not run, so a
    // text of blanks is valid.
    return -1;
}

// The object's own table decides on negative and zero depths; the main line layout answers only
// when no table structure is given. A null result allows neither.
const TYClass_TableDescription* Flags(const TCheckContext& Context)
{
    if (Context.TableStructure) return Context.TableStructure->GetDescription();
    return Context.MainTabDef ? Context.MainTabDef->GetDescription() : nullptr;
}

// The field of the object's table that field k of the line layout fills:
// found by name, as the text is written back. The depth field's index + k
// is wrong on the main lines of the S3 layouts, which leave "SART" out.
int MappedTableField(const TCheckContext& Context, const TYClass_FieldDef& LineField, int K)
{
    const TYClass_TableStructure* s = Context.TableStructure;
    if (!s) return -1;
    const int byName = s->GetFieldDefs()->FindFieldIndex(LineField.Field_Name());
    if (byName >= 0) return byName;
    const int depth = s->GetDepthToFldNr();
    return depth >= 0 ? depth + K : -1;
}

// Set by main lines and read by the components below them. After main depths 2 and 4 the layer
// reaches from 2 to 4, and the next main depth must exceed 4.
struct TLineState {
    double PreviousMainDepth = 0;
    double LayerTop = 0;
    double LayerBottom = 0;
};

// Start counts from the first character of the trimmed field, or of the line for errors of a whole
// line; CheckSyntax adds the offset.
void Fail(TTY_ValidInfo& Info, int Number, int Start, int Length)
{
    Info.IsValid = false;
    Info.ErrorNumber = Number;
    Info.ErrorStart = Start;
    Info.ErrorLength = Length;
}

// One field of a line; false with the error in Info.
bool CheckField(const TCheckContext& Context, const TYClass_TableStructure& Layout, int K, bool SubLayer,
                int LineIndex, const QString& Raw, TLineState& State, TTY_ValidInfo& Info)
{
    const TYClass_FieldDef* def = Layout.GetFieldDefs()->Field(K);
    Layout.PrepareValidationInfo(K, Info);
    Info.ErrorNumber = 0;
    Info.IsValid = true;
    QString text = Raw;
    if (def && def->Field_Type() == QLatin1String("N"))
        text.replace(Context.DecimalSeparator, QLatin1Char('.'));
    text = text.trimmed();
    const int length = int(text.size());
    if (text.isEmpty()) {
        // Only a main line must have a depth. A component may leave it empty, but an empty SART is
        // an error in whichever layout has that field.
        if (K == 0 && !SubLayer) {
            Fail(Info, 1843, 0, WholeLine);
            return false;
        }
        if (def && def->Field_Name().compare(QLatin1String("SART"), Qt::CaseInsensitive) == 0) {
            Fail(Info, 1637, 0, 1);
            return false;
        }
        return true;
    }
    const TYClass_TableDescription* flags = Flags(Context);
    if (K == 0 && SubLayer) {
        double from = 0, to = 0;
        bool toGiven = false, fromGiven = false;
        if (!ParseFloatRange(text, from, to, toGiven, fromGiven)) {
            Fail(Info, 1844, 0, length);
            return false;
        }
        // Both borders belong to the layer, and a bound that was not given is not tested. Under a
        // first main layer of depth 2, a range from 0 to 1 passes and one from 1 to 3 gives 1876.
        const auto inLayer = [&](double V) { return State.LayerTop <= V && V <= State.LayerBottom; };
        if ((fromGiven && !inLayer(from)) || (toGiven && !inLayer(to))) {
            Fail(Info, 1876, 0, length);
            return false;
        }
        return true;
    }
    if (K == 0) {
        bool ok = false;
        const double depth = TryStrToFloatPoint(text, ok);
        if (!ok) {
            Fail(Info, 1844, 0, length);
            return false;
        }
        if (depth < 0 && !(flags && flags->AllowNegativeLayerDepth())) {
            Fail(Info, 1865, 0, length);
            return false;
        }
        // The first line is not compared, since the previous depth starts at 0 and would reject a
        // first depth of 0 or below that the flags allow. Later depths must grow: 4 after 4 gives
        // 1845.
        if ((depth == 0 && !(flags && flags->NullBasedLayers())) ||
            (LineIndex != 0 && depth <= State.PreviousMainDepth)) {
            Fail(Info, 1845, 0, length);
            return false;
        }
        // The old depth must become the top before it is overwritten two lines below.
        State.LayerTop = State.PreviousMainDepth;
        State.LayerBottom = depth;
        State.PreviousMainDepth = depth;
        return true;
    }
    if (!def || !def->IsDicField()) return true;
    const IQuarvoDictionaryRegistration* registration = Context.Registration;
    IQuarvoDictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(def->Field_Dic()) : nullptr;
    // A missing registration ends here too, so the registration can be used without a test further
    // down.
    if (!dictionary) {
        Fail(Info, 1861, 0, length);
        return false;
    }
    Info.InFieldDictionary = def->Field_Dic();
    const int mapped = MappedTableField(Context, *def, K);
    // An index of 0 or more also proves that the table structure exists, because MappedTableField
    // returns -1 without one.
    if (mapped >= 0) {
        Info.InFieldLayerSEP1 = Context.TableStructure->IsSEPCompatible(mapped);
        Info.InFieldLayerSEP1Dict = Context.TableStructure->GetSEPDefWB(mapped);
    }
    if (registration->RegistrationItemIsSEP(def->Field_Dic())) {
        Info.InLayerTop = State.LayerTop;
        Info.InLayerBottom = State.LayerBottom;
        Info.InLayerSubLayer = SubLayer;
    }
    const TVAL_InpFldType input = def->DictionaryInputType();
    bool valid = true;
    // The three excluded input types are checked as long text by the dictionary itself. If the
    // dictionary is of another class than TYClass_Dictionary, their text passes unchecked.
    if (input != TVKK_NoEditC && input != TVKK_NoEditK && input != TVKK_EditK) {
        valid = registration->ValidateDictionary(TVQC_Multi, text, Info);
    } else if (const auto* concrete = dynamic_cast<const TYClass_Dictionary*>(dictionary)) {
        valid = concrete->SYNTAX_CheckLong(text, input == TVKK_EditK, Info);
    }
    if (valid) return true;
    // Set here as well because a validator may fail without an error number; CheckSyntax then
    // still sees the failure and shows ErrorMessage.
    Info.IsValid = false;
    return false;
}

}  // namespace

QString Line(const QStringList& Lines, int Index)
{
    return Index >= 0 && Index < Lines.size() ? Lines.at(Index) : QString();
}

bool IsSubLayerLine(const QString& Line, bool HasComponents)
{
    return SubLayerMark(Line, HasComponents) >= 0;
}

int FieldAtColumn(const QString& Line, int Column)
{
    return int(QStringView(Line).left(std::max(Column, 0)).count(QLatin1Char('/')));
}

QString FieldTextAtColumn(const QString& Line, int Column)
{
    const int column = std::clamp(Column, 0, int(Line.size()));
    // Column 0 is handled apart because lastIndexOf takes -1 as the last character and would find
    // the final "/". In "2/mS/B" column 3 gives start 2 and end 4, hence "mS"; a column on a "/"
    // belongs to the field before it.
    const int start = column == 0 ? 0 : int(Line.lastIndexOf(QLatin1Char('/'), column - 1)) + 1;
    int end = int(Line.indexOf(QLatin1Char('/'), column));
    if (end < 0) end = int(Line.size());
    return Line.mid(start, end - start);
}

int CurrentMainLayer(const QStringList& Lines, int CaretLine, bool HasComponents)
{
    int n = 0;
    const int last = std::min(CaretLine, int(Lines.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (!IsSubLayerLine(Lines.at(i), HasComponents)) ++n;
    return n;
}

int MainLayerLine(const QStringList& Lines, int MainIndex, bool HasComponents)
{
    if (MainIndex < 0) return -1;
    int n = -1;
    for (int i = 0; i < Lines.size(); ++i)
        if (!IsSubLayerLine(Lines.at(i), HasComponents) && ++n == MainIndex) return i;
    return -1;
}

int CurrentSubLayer(const QStringList& Lines, int CaretLine, bool HasComponents)
{
    int n = 1;
    for (int i = std::min(CaretLine, int(Lines.size())) - 1;
         i >= 0 && IsSubLayerLine(Lines.at(i), HasComponents); --i)
        ++n;
    return n;
}

QStringList TrimmedLines(const QStringList& Lines, bool HasComponents)
{
    return Lines.mid(0, LastLineWithText(Lines, HasComponents) + 1);
}

TCheckResult CheckSyntax(const QStringList& Lines, const TCheckContext& Context, TTY_ValidInfo& ValidInfo)
{
    TCheckResult result;
    ValidInfo.Clear();
    if (!Context.MainTabDef) return result;
    // Requiring the component layout here is what makes it valid to dereference it for a marked
    // line below.
    const bool components = Context.HasComponents && Context.SubTabDef;
    const int last = LastLineWithText(Lines, components);
    TLineState state;
    for (int i = 0; i <= last; ++i) {
        const QString full = Lines.at(i);
        // Cutting only at the end keeps the columns equal to those of the full line.
        QString line = WithoutTrailingBlanks(full);
        int offset = 0;
        const int mark = SubLayerMark(line, components);
        const bool subLayer = mark >= 0;
        ValidInfo.Clear();
        if (subLayer) {
            if (i == 0) {
                Fail(ValidInfo, 4132, 0, WholeLine);
            } else {
                offset = mark + 1;
                line = line.mid(offset);
            }
        }
        const TYClass_TableStructure& layout = subLayer ? *Context.SubTabDef : *Context.MainTabDef;
        const int fieldCount = layout.GetFieldDefs()->Count();
        if (!ValidInfo.IsValid) {
            // 4132: the first line is a component.
        } else if (line.trimmed().isEmpty()) {
            Fail(ValidInfo, 1858, 0, WholeLine);
        } else if (line.count(QLatin1Char('/')) > fieldCount - 1) {
            Fail(ValidInfo, 1864, 0, int(line.size()));
        } else {
            const QStringList fields = line.split(QLatin1Char('/'));
            for (int k = 0; k < fieldCount; ++k) {
                const QString raw = k < fields.size() ? fields.at(k) : QString();
                if (!CheckField(Context, layout, k, subLayer, i, raw, state, ValidInfo)) {
                    // In "  >0-1/fS" the text starts at offset 3 and the first field adds 3 + 1,
                    // so an error in "fS" begins at column 7. Blanks before the field are added
                    // because the check saw it trimmed.
                    offset += LeadingBlanks(raw);
                    break;
                }
                offset += int(raw.size()) + 1;
            }
        }
        if (ValidInfo.ErrorNumber == 0 && ValidInfo.IsValid) continue;
        result.Valid = false;
        result.Line = i;
        result.ErrorNumber = ValidInfo.ErrorNumber;
        // Clamped against the untrimmed line, which also cuts the WholeLine length down to what is
        // there.
        result.Column = std::clamp(offset + ValidInfo.ErrorStart, 0, int(full.size()));
        result.Length = std::clamp(ValidInfo.ErrorLength, 0, int(full.size()) - result.Column);
        result.Message =
            ValidInfo.ErrorNumber != 0 ? ValidInfo.ValidMessageByErrorNumber() : ValidInfo.ErrorMessage;
        return result;
    }
    ValidInfo.Clear();
    return result;
}

}  // namespace LayerText
