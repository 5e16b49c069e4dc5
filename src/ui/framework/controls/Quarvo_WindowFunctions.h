// Small window, shell and memory functions the windows share. Processes, the
// desktop's default handler and file type names are the foundation's
// (RunProcess, ShellOpenFile, GetFileTypeName).
#pragma once

#include "core/TY_QuarvoDialogs.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QFrame;
class QWidget;

// Where a window of Width x Height goes for the point and placement: false
// (nothing set) for ewpt_Ignore or a negative coordinate. The window stays
// inside the desktop width, left of the main form's right edge - 5 and above
// its bottom - 5 (the desktop's bottom without a main form), and not below 0.
bool CalcWindowPosition(QPoint Point, TEW_PosType PosType, int Width, int Height, const QRect& Desktop,
                        const std::optional<QRect>& MainForm, int& Left, int& Top);
// The same on the program's desktop and main form.
bool CalcWindowPosition(QPoint Point, TEW_PosType PosType, int Width, int Height, int& Left, int& Top);

// The first modally shown window other than the main form; null if none.
QWidget* GetActiveModalForm();
// The active window other than the main form; null if none.
QWidget* GetActiveNonMainForm();
QWidget* GetModalOrMainForm();
// The nearest frame among the control's parents (itself not counted).
QFrame* GetParentFrame(const QWidget* Control);

// Whether the desktop has a default application for files of the extension
// (asked through xdg-mime).
bool HasFileAssociation(const QString& Extension);

// An empty text changes nothing; "caption|sshortcut" sets both; a text
// without "|s" sets the caption and clears the shortcut.
void SetMenuItemCaption(QAction* Item, const QString& Text);
void SetMenuItemCaptionRes(QAction* Item, quint32 ResID);

// The file's icon drawn at (8, 8) into a picture of the size; null when it
// has none.
QPixmap CreateBitmapFromFileIcon(const QString& FileName, int Width, int Height);
// An icon file as a picture of its size; null on failure.
QPixmap CreateBitmapFromIconFile(const QString& IconFileName);

// Always true: the platform's windows behave as those of the newer systems.
bool IsWindowsVistaOrLater();
// The user locale measures in U.S. units.
bool UsesUSMeasurement();

// The bytes the allocator has handed out (mallinfo2).
qint64 GetAllocatedMemory();
// The memory still available to the process: the address-space limit when
// one is set, else the memory available on the machine (a 64-bit address
// space itself is never the limit).
qint64 GetFreeAddressSpace();
// The main window records the free address space when its start-up ends.
void RecordStartupFreeAddressSpace();
qint64 GetMemoryHeadroom();
int GetMemoryUsagePercent();

// The code and parameter side of the program's window message channel
// (foundation/helpers/Quarvo_MainMessages.h): installs a receiver that sees
// code and parameter only (empty: none).
void SetQuarvoMainFormMessageReceiver(std::function<void(int Code, qint64 Param)> Receiver);
// Posts a code to the main window (queued); false without a receiver.
bool PostQuarvoMainFormMessage(int Code, qint64 Param);
// Context help: code 83 with the topic.
void ShowHelpTopic(qint32 TopicID);
