/*
 * Holds the decisions behind the document manager as plain functions, apart from its widgets.
 * Callers pass in the state and get back texts, flags, or the number of a text to show, where 0
 * stands for nothing to say. Dialog answers are inputs too, so the leave check runs without
 * opening a dialog. Apart from the sort state, which changes with each call, nothing is remembered
 * between calls; the search for files of the same base name reads the folder on disk.
 */
#include "ui/documents/Quarvo_DocumentManagerRules.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "documents/model/TADCAddObjectInfo.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentStructure.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

// A document without data gets a dash and no further details, not even the compression note. A
// negative size is shown as text 2893 instead of a number.
QString ADC_SizeLabelText(qint64 Size, bool WithoutData, bool Compressed)
{
    QString text = GetResString(2892) + QStringLiteral(":  ");
    if (WithoutData) return text + QLatin1Char('-');
    if (Size < 0)
        text += GetResString(2893);
    else
        text += QStringLiteral("%1 Byte  (%2 KB)").arg(Size).arg(Size / 1024 + 1);
    if (Compressed) text += QStringLiteral(" (") + GetResString(2917) + QLatin1Char(')');
    return text;
}

// Returns an empty text when there is no picture size. The position is rounded and then held
// within 0 to the width or height, both ends included: X 100.4 at width 100 shows 100, and -3
// shows 0.
QString ADC_PositionLabelText(int Width, int Height, double X, double Y)
{
    if (Width < 1 || Height < 1) return QString();
    const qint64 x = qBound<qint64>(0, qRound64(X), qint64(Width));
    const qint64 y = qBound<qint64>(0, qRound64(Y), qint64(Height));
    return GetResString(1050) + QStringLiteral(": ") + QString::number(Width) + QStringLiteral("  ") +
           GetResString(1051) + QStringLiteral(": ") + QString::number(Height) + QStringLiteral("    ") +
           GetResString(1256) + QStringLiteral("  X: ") + QString::number(x) + QStringLiteral("  Y: ") +
           QString::number(y);
}

// Compares two cells by the kind of their column and returns -1, 0 or 1, with the sign turned for
// descending order.
int ADC_CompareListTexts(int Column, const QString& A, const QString& B, bool Ascending)
{
    int result = 0;
    switch (Column) {
    // Compared as numbers, since as text 10 would come before 9. A cell that is no whole number
    // counts as 0.
    case 2: {
        bool okA = false, okB = false;
        qint64 a = A.trimmed().toLongLong(&okA);
        qint64 b = B.trimmed().toLongLong(&okB);
        if (!okA) a = 0;
        if (!okB) b = 0;
        result = a < b ? -1 : (a > b ? 1 : 0);
        break;
    }
    // The conversion may throw, for instance on a cell it cannot read. Such a cell counts as 0,
    // and one bad date does not break off the sorting.
    case 3: {
        double a = 0, b = 0;
        try {
            a = OrderedDateTimeStrToDateTime(A);
        } catch (...) {
            a = 0;
        }
        try {
            b = OrderedDateTimeStrToDateTime(B);
        } catch (...) {
            b = 0;
        }
        result = a < b ? -1 : (a > b ? 1 : 0);
        break;
    }
    default: {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        result = collator.compare(A, B);
        result = result < 0 ? -1 : (result > 0 ? 1 : 0);
        break;
    }
    }
    return Ascending ? result : -result;
}

bool TADCListSort::AfterFill()
{
    const bool direction = Ascending[Column];
    Ascending[0] = !Ascending[0];
    return direction;
}

// Returns the direction to use now and flips the stored one, so a second click on the same column
// sorts the other way. The number is held within 0 to 3 because it indexes Ascending.
bool TADCListSort::Click(int NewColumn)
{
    Column = qBound(0, NewColumn, 3);
    const bool direction = Ascending[Column];
    Ascending[Column] = !Ascending[Column];
    return direction;
}

// Cuts blanks at the end but keeps those in front: "  Plan  " becomes "  Plan". A name of nothing
// but blanks is replaced by text 1042 in square brackets, so a node does not end up nameless.
QString ADC_NormalizedNodeName(const QString& Edited)
{
    QString name = Edited;
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    if (name.trimmed().isEmpty()) return QLatin1Char('[') + GetResString(1042) + QLatin1Char(']');
    return name;
}

namespace {

// Rejects items without owner or node as well as nodes that are neither folder nor document;
// ADC_CanDrop relies on this before it follows the pointers.
bool IsNodeOfOwner(const TADCDragItem& Item)
{
    return Item.Owner && Item.Node && (Item.Node->IsFolder() || Item.Node->IsDocument());
}

// Walks up through the parents, starting with the node itself, so a node counts as being at its
// own top.
bool IsAtOrBelow(const TYClass_DocumentStructureNode* Node, const TYClass_DocumentStructureNode* Top)
{
    for (const TYClass_DocumentStructureNode* n = Node; n; n = n->ParentNode())
        if (n == Top) return true;
    return false;
}

// InUse may be an empty function, which means that no document is reported as in use.
bool DocumentEditable(const TYClass_DocumentStructureNode* Node, const TADCInUse& InUse)
{
    return Node->CanModifyDocument() && !(InUse && InUse(Node->DocumentID()));
}

}  // namespace

// Refuses step by step: first malformed items, then missing rights, and finally moves within one
// tree that make no sense. The drop is allowed when no test objects.
bool ADC_CanDrop(const TADCDragItem& Dragged, const TADCDragItem& Target, const TADCInUse& InUse)
{
    if (!IsNodeOfOwner(Dragged) || !IsNodeOfOwner(Target)) return false;
    if (Dragged.Node == Target.Node) return false;
    // A node without a parent is a root and cannot be moved.
    TYClass_DocumentStructureNode* parent = Dragged.Node->ParentNode();
    if (!parent) return false;
    if (parent->AddDocumentToPhysicalFolderOnly()) return false;
    TYClass_DocumentStructureNode* targetFolder = Target.Node->Folder();
    if (Dragged.Node->IsDocument()) {
        if (!DocumentEditable(Dragged.Node, InUse)) return false;
        // A document needs a writable user folder as its destination. When it is dropped on
        // another document, Folder() of that target decides.
        if (!targetFolder || targetFolder->IsReadOnly() || targetFolder->NodeSourceType != AdcNode_User)
            return false;
    } else {
        const bool targetEditable =
            Target.Node->IsFolder() ? Target.Node->CanModifyFolder() : DocumentEditable(Target.Node, InUse);
        if (!Dragged.Node->CanModifyFolder() || !targetEditable) return false;
    }
    // The remaining tests concern positions within one tree and do not apply between two owners.
    if (Dragged.Owner != Target.Owner) return true;
    // The first child dropped on its own folder is refused; a later child passes this test.
    if (Target.Node->IsFolder() && Target.Node->ChildCount() > 0 && Target.Node->Child(0) == Dragged.Node)
        return false;
    // Moving a folder below itself would cut its branch off from the tree and close a loop.
    if (Dragged.Node->IsFolder() && IsAtOrBelow(Target.Node, Dragged.Node)) return false;
    return true;
}

// Kinds other than document and folder keep the initial states of the structure. SaveAs and Open
// do not depend on Editable, so a document locked for changes can still offer them.
TADCButtonStates ADC_ButtonStates(const TADCButtonInput& In)
{
    TADCButtonStates s;
    if (In.Kind == adcnk_Document) {
        s.Editable = In.CanModifyDocument && !In.InUseByMethod;
        s.Apply = s.Exchange = s.Delete = s.Editable;
        s.SaveAs = !In.IsUrlLinkOrEmpty && !In.IsGraphicFile;
        s.Open = !In.TypeForbidsEditing && !In.NoExternalEditing && !In.IsUrlLinkOrEmpty &&
                 !(In.IsGraphicFile && In.GraphicMethodHidden);
    } else if (In.Kind == adcnk_Folder) {
        s.Editable = In.CanModifyFolder;
        s.NewFolder = In.CanModifyFolder;
        s.NewDocument = In.CanAddDocumentToFolder;
        s.Delete = In.CanModifyFolder && In.HasParentFolder;
    }
    return s;
}

// Blanks and case are ignored, so " rtf " counts as RTF. Types not listed here, the empty one
// included, go to the application.
TADCOpenKind ADC_OpenKind(const QString& DocumentType)
{
    const QString type = DocumentType.trimmed().toUpper();
    if (type == QLatin1String("YLO") || type == QLatin1String("YGF") || type == QLatin1String("YLL"))
        return adcok_Graphic;
    if (type == QLatin1String("RTF")) return adcok_RTF;
    if (type == QLatin1String("YGM")) return adcok_Map;
    return adcok_Application;
}

quint32 ADC_OpenCaption(TADCOpenKind Kind)
{
    switch (Kind) {
    case adcok_Graphic: return 2315;
    case adcok_RTF: return 3302;
    case adcok_Map: return 4846;
    case adcok_Application: break;
    }
    return 2879;
}

// Plays through leaving a document with the given answers and records the questions asked and the
// steps due, in order. Each early return leaves Allowed untouched, but steps already noted stay in
// the result: a description can be saved and the leaving still be refused afterwards.
TADCLeaveResult ADC_LeaveCheck(const TADCLeaveInput& In, bool Asking)
{
    TADCLeaveResult r;
    if (In.HasEditor) {
        // An invalid description blocks leaving even if nothing was changed.
        if (!In.EditorValid) return r;
        if (In.RecordChanged) {
            // Without Asking, changes are saved unasked. With Asking, any answer but mrYes drops
            // the save and the check goes on.
            bool save = true;
            if (Asking) {
                r.Questions << 1685;
                save = In.SaveAnswer == mrYes;
            }
            if (save) {
                if (In.SaveFails) return r;
                r.Steps << adcls_SaveDescription;
            }
        }
    }
    if (In.ExternalOpen) {
        if (In.ExternalRunning) {
            r.Questions << 2881;
            // mrCancel is the one answer that lets the check continue while the external program
            // is running.
            if (In.RunningAnswer != mrCancel) return r;
        }
        if (In.ExternalChanged) {
            r.Questions << 2883;
            if (In.ChangedAnswer == mrYes) {
                if (In.UpdateFails) return r;
                r.Steps << adcls_UpdateData;
            } else if (In.ChangedAnswer != mrNo) {
                return r;
            }
        }
    }
    r.Allowed = true;
    return r;
}

// Returns the text number of the refusal or 0. The type needs 1 to 8 characters; Info is looked at
// only when registered types are required, and then adding plus at least one way of storing must
// be allowed.
quint32 ADC_TypeRefusal(const QString& Type, bool RegisteredOnly, const TADCAddObjectInfo& Info)
{
    if (Type.isEmpty() || Type.size() > 8) return 2855;
    if (RegisteredOnly && (!Info.CanAdd || (!Info.CanStoreInDB && !Info.CanStoreLink))) return 2908;
    return 0;
}

// One hint at most, and the equal base name wins over the size. The limit is 5 * 1024 * 1024
// bytes; a file of exactly that size gets no hint.
quint32 ADC_FileHint(qint64 Size, bool SameBaseNameExists)
{
    if (SameBaseNameExists) return 2205;
    if (Size > 5242880) return 2208;
    return 0;
}

// Asks when compression saves less than 5 percent. A saving of 3 gives question 2984 with Value
// "3"; a result of -2.5, where the file grew, gives 2987 with "2.5". Value is emptied first, so it
// is blank whenever 0 is returned.
quint32 ADC_ZipQuestion(qint64 UncompressedSize, qint64 ZippedSize, QString& Value)
{
    Value.clear();
    if (UncompressedSize <= 0) return 0;
    const double saving = TYClass_DocumentItem::ZipProzent(UncompressedSize, ZippedSize);
    if (saving >= 5) return 0;
    Value = QString::number(std::fabs(saving), 'f', 1);
    if (Value.endsWith(QStringLiteral(".0"))) Value.chop(2);
    return saving >= 0 ? 2984 : 2987;
}

bool ADC_WithinSizeLimit(qint64 Size, qint32 MaxKB)
{
    // A limit below 1 means no limit. With 10 KB, 10240 bytes pass and 10241 do not. The cast
    // comes before the multiplication, which would overflow 32 bits from 2097152 KB on.
    return MaxKB < 1 || qint64(MaxKB) * 1024 >= Size;
}

namespace {

// Turns backslashes into slashes before cleanPath, so that ".." is resolved in either notation:
// a\b\..\c gives a and c. A leading slash leaves no trace in the list.
QStringList PathElements(const QString& Path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]+"));
    QStringList parts = QDir::cleanPath(QString(Path).replace(QLatin1Char('\\'), QLatin1Char('/')))
                            .split(separators, Qt::SkipEmptyParts);
    return parts;
}

}  // namespace

// Compares whole elements and not text beginnings, so /data/photos2/x.jpg is not inside
// /data/photos. The folder itself does not count as inside, and case is ignored.
bool ADC_LinkInsideFolder(const QString& FileName, const QString& Folder)
{
    const QStringList file = PathElements(FileName);
    const QStringList folder = PathElements(Folder);
    if (folder.isEmpty() || file.size() <= folder.size()) return false;
    // The element lists no longer tell /data from data, so a rooted path and a relative one are
    // told apart here.
    const bool rootedFile = FileName.startsWith(QLatin1Char('/')) || FileName.startsWith(QLatin1Char('\\'));
    const bool rootedFolder = Folder.startsWith(QLatin1Char('/')) || Folder.startsWith(QLatin1Char('\\'));
    if (rootedFile != rootedFolder) return false;
    for (int i = 0; i < folder.size(); ++i)
        if (file.at(i).compare(folder.at(i), Qt::CaseInsensitive) != 0) return false;
    return true;
}

bool ADC_SameBaseNameExists(const QString& FileName)
{
    const QFileInfo info(FileName);
    const QDir dir = info.absoluteDir();
    const QStringList names =
        dir.entryList({info.completeBaseName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (name != info.fileName() && QFileInfo(name).completeBaseName() == info.completeBaseName())
            return true;
    return false;
}
