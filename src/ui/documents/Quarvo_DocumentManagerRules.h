// The decisions of the document manager and its add dialog that need no
// window: the detail texts, the folder list's order, which drops are taken,
// which buttons are enabled, the leave check's steps, and the checks a file
// passes before it is added. The windows only call them, so each rule is
// tested on its own as a table.
#pragma once

#include "core/legacy/SignRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TYClass_DocumentStructureNode;
class TYClass_DocumentsOfObject;
struct TADCAddObjectInfo;

// ---- Details -----------------------------------------------------------------------
// "Size:  N Byte  (K KB)" for a known size (K = N div 1024 + 1); "Size:  -"
// for an entry without data (URL, document link, without document);
// "Size:  unknown" for -1; " (compressed)" appended for compressed data.
QString ADC_SizeLabelText(qint64 Size, bool WithoutData, bool Compressed);
// "Width: w  Height: h    Position  X: x  Y: y", the point rounded and held
// to 0..w and 0..h; empty without a picture (w or h below 1).
QString ADC_PositionLabelText(int Width, int Height, double X, double Y);

// ---- Folder list ---------------------------------------------------------------------
// The order of two texts of a column: names and types case-insensitively in
// the locale, sizes as integers (no integer counts 0), dates as ordered
// date-times (no date counts 0); negated when the column is descending.
int ADC_CompareListTexts(int Column, const QString& A, const QString& B, bool Ascending);
// The list's sort state: the column and one direction per column. A fill
// inverts the name column's direction; a header click sorts by the column
// and then inverts that column's direction.
struct TADCListSort {
    int Column = 0;
    bool Ascending[4] = {true, true, true, true};
    // The direction the fill sorts with, then the name column inverted.
    bool AfterFill();
    // The direction the click sorts with, then that column inverted.
    bool Click(int NewColumn);
};

// ---- Rename ----------------------------------------------------------------------------
// Trailing blanks removed; an empty name becomes "[untitled]".
QString ADC_NormalizedNodeName(const QString& Edited);

// ---- Moves -------------------------------------------------------------------------------
// A side of a drag: a folder or document node and the owner it belongs to.
struct TADCDragItem {
    TYClass_DocumentsOfObject* Owner = nullptr;
    TYClass_DocumentStructureNode* Node = nullptr;
};
// Whether a document is held by an open method (it cannot then be moved).
using TADCInUse = std::function<bool(qint32 DocumentID)>;
// Whether the dragged item may be dropped on the target: both folder or
// document nodes of an owner, different, the dragged one not the root; its
// folder no physical-folder mirror; a dragged document editable and the
// target's folder a writable user folder, a dragged folder and the target
// editable; within one owner not already the target folder's first child,
// and a folder not into itself or below.
bool ADC_CanDrop(const TADCDragItem& Dragged, const TADCDragItem& Target, const TADCInUse& InUse);

// ---- Buttons -------------------------------------------------------------------------------
enum TADCNodeKind : quint8 { adcnk_None, adcnk_Owner, adcnk_Folder, adcnk_Document };
struct TADCButtonInput {
    TADCNodeKind Kind = adcnk_None;
    bool CanModifyDocument = false;
    bool InUseByMethod = false;
    bool CanModifyFolder = false;
    bool CanAddDocumentToFolder = false;
    bool HasParentFolder = false;
    bool IsUrlLinkOrEmpty = false;
    bool IsGraphicFile = false;
    bool TypeForbidsEditing = false;   // the type's settings exist and forbid editing
    bool NoExternalEditing = false;    // the document's own option (NoOLEEdit)
    bool GraphicMethodHidden = false;  // the graphic window is hidden for the user
};
struct TADCButtonStates {
    bool Editable = false;
    bool Apply = false;
    bool Exchange = false;
    bool NewFolder = false;
    bool NewDocument = false;
    bool Delete = false;
    bool SaveAs = false;
    bool Open = false;  // BTOLE
};
TADCButtonStates ADC_ButtonStates(const TADCButtonInput& In);

// Where "open" (BTOLE) takes a document: a graphic file into the graphic
// window, an RTF text into the RTF editor, a map into the map window,
// anything else into its own application.
enum TADCOpenKind : quint8 { adcok_Graphic, adcok_RTF, adcok_Map, adcok_Application };
TADCOpenKind ADC_OpenKind(const QString& DocumentType);
// The button's caption: 2315, 3302, 4846 or 2879.
quint32 ADC_OpenCaption(TADCOpenKind Kind);

// ---- Leave check ---------------------------------------------------------------------------
// The state the leave check finds and the answers the user gives; the
// steps run in order and the first refusal ends the check.
struct TADCLeaveInput {
    bool HasEditor = false;        // the description page shows an editor
    bool EditorValid = true;       // its syntax check passes
    bool RecordChanged = false;    // the posted record is in update state
    int SaveAnswer = 0;            // answer to 1685 (mrYes saves)
    bool SaveFails = false;        // writing the description raises
    bool ExternalOpen = false;     // a document is open in its application
    bool ExternalRunning = false;  // that application still runs
    int RunningAnswer = 0;         // answer to 2881 (mrOk refuses)
    bool ExternalChanged = false;  // its file changed
    int ChangedAnswer = 0;         // answer to 2883 (mrYes, mrNo, mrCancel)
    bool UpdateFails = false;      // writing the changed data fails
};
enum TADCLeaveStep : quint8 { adcls_None, adcls_SaveDescription, adcls_UpdateData };
struct TADCLeaveResult {
    bool Allowed = false;
    QList<TADCLeaveStep> Steps;  // the writes done, in order
    QList<int> Questions;        // the messages asked, in order
};
// Without Asking (the "Apply" button) the description is saved unasked.
TADCLeaveResult ADC_LeaveCheck(const TADCLeaveInput& In, bool Asking = true);

// ---- Adding --------------------------------------------------------------------------------
// The message a type is refused with (2855: none or longer than 8; 2908:
// not allowed by the database's registered types), 0 when accepted.
quint32 ADC_TypeRefusal(const QString& Type, bool RegisteredOnly, const TADCAddObjectInfo& Info);
// The hint before storing a file: 2205 (files of the same base name beside
// it, which wins), 2208 (above 5,242,880 bytes), else 0. Either favours a
// link.
quint32 ADC_FileHint(qint64 Size, bool SameBaseNameExists);
// The question after compressing: 2984 for a saving of 0 up to below 5
// percent, 2987 for a growth, 0 for 5 percent or more and for an empty
// document; Value is the absolute saving with a point as separator.
quint32 ADC_ZipQuestion(qint64 UncompressedSize, qint64 ZippedSize, QString& Value);
// Whether data of the size may be stored in the database under a maximum
// in KB (below 1: no limit).
bool ADC_WithinSizeLimit(qint64 Size, qint32 MaxKB);
// Whether a linked file lies in the folder of a file database (or below),
// comparing whole path elements, case ignored.
bool ADC_LinkInsideFolder(const QString& FileName, const QString& Folder);
// The files of the same base name as the file in its folder (the file
// itself not counted).
bool ADC_SameBaseNameExists(const QString& FileName);
