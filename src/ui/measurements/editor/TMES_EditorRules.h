// The rules of the measurement editor that need no window: the tool buttons
// (tags, names, glyphs, hints) and when each is shown and enabled, the
// choice of the stored measurement programme among the selector's items,
// the order of the pages by the ini section "DatTypesOrder", and the colours
// of the record grid's cells.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One tool button of the editor.
struct TMesEditorButton {
    qint32 Tag;
    const char* Name;  // its object name, as the form names it
    bool RightBar;     // on TBarEditTools (else TBarEditor)
    int Glyph;         // image of the program's glyph list
    quint32 Hint;      // resource of its hint
};
// The buttons in the order of the bars.
const QList<TMesEditorButton>& MesEditorButtons();
const TMesEditorButton* FindMesEditorButton(qint32 Tag);

// What the status table reads (letters as the rules name them).
struct TMesEditorState {
    bool E = false;  // an edit target: pages and a grid or class panel
    bool D = false;  // TB_Edit is down
    bool R = false;  // the page is read-only
    bool C = false;  // a class panel is shown
    bool L = false;  // laboratory mode
    bool S = false;  // start-parameter mode
    bool M = false;  // the node is a measuring point
    bool HasPages = false;
    bool GridWithFocusedView = false;
    // The system data type of the focused data type supports code scans and
    // the focused data type has the field its configuration names.
    bool CodeScanRecord = false;
    // The focused data type has sub data types or is one.
    bool ComplexDataType = false;
    bool DescriptorL21 = false;
    bool LabCondition = false;
    bool X() const { return E && D; }
};
bool MesButtonVisible(qint32 Tag, const TMesEditorState& S);
bool MesButtonEnabled(qint32 Tag, const TMesEditorState& S);
// Whether the command behind the tag is part of this program; the others'
// buttons stay disabled and say so in their hint.
bool MesCommandBuilt(qint32 Tag);

// The item tags of the programme selector (0: a programme of the data type).
enum TMesProgramTag : qint32 {
    mpt_Program = 0,
    mpt_AllParameters = 1,
    mpt_UsedParameters = 2,
    mpt_LabOrder = 3
};
// The stored "MesProg" values of the tagged items.
inline const QString MesProgAll = QStringLiteral("NULL");
inline const QString MesProgUsed = QStringLiteral("UsedCols");
inline const QString MesProgLabOrder = QStringLiteral("LabOrder");
inline const QString MesProgAdHoc = QStringLiteral("ad hoc");
// One item of the selector as it shows: its text and tag.
struct TMesProgramItem {
    QString Text;
    qint32 Tag = mpt_Program;
};
// The item the stored value selects: "NULL", "UsedCols" and "LabOrder" by
// their tags, any other value by the text of a programme item (never by a
// position in the sorted list); -1 when none matches.
int MesProgramItemIndex(const QList<TMesProgramItem>& Items, const QString& Stored);
// What an item stores as "MesProg".
QString MesProgramStoredValue(const TMesProgramItem& Item);

// The pages of an investigation type: the data types of its line in
// "DatTypesOrder" ("<invtype>=<descriptor>,<descriptor>,...", the type
// compared ignoring case) first, each once when it passes, then every other
// possible one that passes, in the possible list's order.
QStringList MesOrderDataTypes(const QStringList& Possible, const QStringList& OrderLines,
                              const QString& InvType, const std::function<bool(const QString&)>& Passes);

// Whether the key with its modifiers is the short cut of a data type: the
// same letter (A to Z, ignoring case) with the same Shift, Ctrl and Alt, Ctrl
// or Alt among them.
bool MesShortCutMatches(bool Shift, bool Ctrl, bool Alt, const QString& Letter, int Key,
                        Qt::KeyboardModifiers Modifiers);

// The colours of the grid cells.
namespace MesEditorColours {
inline const QColor FormulaOdd = QColor(226, 237, 245);
inline const QColor FormulaEven = QColor(242, 248, 251);
inline const QColor FormulaKeep = QColor(216, 220, 237);
inline const QColor Condition2 = QColor(250, 255, 210);
inline const QColor Condition3 = QColor(230, 255, 230);
inline const QColor Condition5 = QColor(210, 210, 255);
inline const QColor ListMarked = QColor(255, 199, 206);
inline const QColor LabEmpty = QColor(192, 192, 192);
}  // namespace MesEditorColours
// The background of a value by its condition code (2, 3, 5), invalid else.
QColor MesConditionColour(int Condition);
