// What the graphic editor asks of libraries that come after it or beside
// it, each installed by its library at start-up (none installed: the
// editor's own behaviour below, or nothing):
// - the document operations of binding objects to layouts and of the
//   automation parameters (the binding library): without one the editor
//   connects the object to the layout's first object frame itself;
// - the print dialog: without one Qt's print dialog;
// - the three tool windows of the cross sections and site plans: without
//   a factory there are none;
// - the link-type dialog a section's finish asks: without one each section
//   keeps its own link.
#pragma once

#include "graphics/document/IQuarvoReportExport.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TYOM_Elementar;

class QObject;
class QPrinter;
class QWidget;
class TY_Quarvo;
class TYClass_Graphic;
class TYClass_GraphicElementar;
class TYClass_GraphicPage;
class TYClass_Section;
class TYClass_SignOutLine;
struct TPrinterDialogRequest;

class IQuarvoGraphicEditorDocuments {
public:
    virtual ~IQuarvoGraphicEditorDocuments() = default;
    // Puts the object (an object-manager node, or null to empty it) into
    // the document's first object frame and calculates the document.
    virtual void SetObjectToFirstFrame(TYClass_Graphic& Graphic, TY_Quarvo* Object) = 0;
    // Hands an automation parameter text to the document; the element it
    // names, or null.
    virtual TYClass_GraphicElementar* COM_OpenGraphicFile(TYClass_Graphic& Graphic,
                                                          const QString& Params) = 0;
};
// Non-owning; null uninstalls.
void SetQuarvoGraphicEditorDocuments(IQuarvoGraphicEditorDocuments* Documents);
IQuarvoGraphicEditorDocuments* QuarvoGraphicEditorDocuments();

// The printer dialog of the editor's print command; false when cancelled.
class IQuarvoGraphicPrintDialog {
public:
    virtual ~IQuarvoGraphicPrintDialog() = default;
    virtual bool Execute(QPrinter& Printer, TPrinterDialogRequest& Request) = 0;
};
// Non-owning; null goes back to Qt's print dialog.
void SetQuarvoGraphicPrintDialog(IQuarvoGraphicPrintDialog* Dialog);
IQuarvoGraphicPrintDialog* QuarvoGraphicPrintDialog();

// The section and site-plan tool windows (objects of the section, line of
// the section, objects of the site plan), owned by the caller.
class IQuarvoSectionToolWindowsFactory {
public:
    virtual ~IQuarvoSectionToolWindowsFactory() = default;
    virtual std::vector<std::unique_ptr<QWidget>> CreateToolWindows() = 0;
};
void SetQuarvoSectionToolWindowsFactory(IQuarvoSectionToolWindowsFactory* Factory);
IQuarvoSectionToolWindowsFactory* QuarvoSectionToolWindowsFactory();

// What the editor asks of one of those windows (each also a QWidget): which
// one it is, and binding it to its section or site plan (null unbinds)
// before it is shown.
enum class TQuarvoSectionToolKind { SectionObjects, SectionLine, SitePlanObjects };
class IQuarvoSectionToolWindow {
public:
    virtual ~IQuarvoSectionToolWindow() = default;
    virtual TQuarvoSectionToolKind SectionToolKind() const = 0;
    virtual void SetCurrentOwner(TY_Quarvo* Owner) = 0;
    // Adds the objects of an object-manager node (a query's results, a
    // location) to the bound section or site plan; false when none was
    // added. The line window adds nothing.
    virtual bool AddNode(TYOM_Elementar* Node) = 0;
};

// IQuarvoReportFileExport, the report element's file exports of the
// popup, is declared with the document's report seams
// (graphics/document/IQuarvoReportExport.h), where the element reaches it.

// The sign dialog of the section tool: whether the user took the sign
// (which the dialog may change) for the new polygon. Without one a polygon
// is added only with the tool's automatic fill sign.
class IQuarvoSectionToolSignDialog {
public:
    virtual ~IQuarvoSectionToolSignDialog() = default;
    virtual bool Execute(TYClass_Graphic& Graphic, TYClass_SignOutLine& Sign) = 0;
};
// Non-owning; null uninstalls.
void SetQuarvoSectionToolSignDialog(IQuarvoSectionToolSignDialog* Dialog);
IQuarvoSectionToolSignDialog* QuarvoSectionToolSignDialog();

// The editor's dialogs of the imports and of the projection system, which
// another part of the editor installs; without them these commands do
// nothing.
class IQuarvoGraphicEditorDialogs {
public:
    virtual ~IQuarvoGraphicEditorDialogs() = default;
    // Whether polylines (terrain lines) were taken over into the document.
    virtual bool ExecuteImportPolyDlg(TYClass_Graphic& Graphic) = 0;
    virtual bool ExecuteImportGOKDlg(TYClass_Graphic& Graphic) = 0;
    // Edits a copy of the document's page (page and projection
    // parameters); false when cancelled.
    virtual bool ExecuteProjectionSystemDlg(TYClass_GraphicPage& Page) = 0;
};
// Non-owning; null uninstalls.
void SetQuarvoGraphicEditorDialogs(IQuarvoGraphicEditorDialogs* Dialogs);
IQuarvoGraphicEditorDialogs* QuarvoGraphicEditorDialogs();

// The link-type dialog of a section's finish (the log frames install theirs);
// an editor window given its own uses that one.
using TQuarvoSectionFinishDialog =
    std::function<bool(QObject* Owner, TYClass_Section& Section, bool MayChoose, bool& LinkToObjects)>;
void SetQuarvoSectionFinishDialog(TQuarvoSectionFinishDialog Dialog);
const TQuarvoSectionFinishDialog& QuarvoSectionFinishDialog();
