// The fixture of the graphic editor's tests: the libraries' classes with
// the real standard elements, frames and log columns, a page element of
// three pages and an element that fails to draw under test IDs, the
// builders of small documents and files, and a recorder of the surfaces'
// messages.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/graphics/GrfMessages.h"

#include <QCoreApplication>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace GraphicEditorTest {

// A page element of three pages that draws nothing of its own.
class TYTestGrf_ThreePages : public TYClass_DrawRectangle {
    QUARVO_CLASS(TYTestGrf_ThreePages, TYClass_DrawRectangle)
public:
    // Fixed at three, whatever bounds the rectangle is given.
    qint32 CALC_GetPageCount() const override { return 3; }
    void DrawToDevice(TQuarvoDC*, TY_Quarvo*, const TWO_System&, TYL_DrawOptions) override {}
};

// An element whose drawing always fails.
class TYTestGrf_Faulty : public TYClass_DrawRectangle {
    QUARVO_CLASS(TYTestGrf_Faulty, TYClass_DrawRectangle)
public:
    void DrawToDevice(TQuarvoDC*, TY_Quarvo*, const TWO_System&, TYL_DrawOptions) override
    {
        // Uses the program's own error class with a fixed text, so a test can recognise this
        // failure among others.
        throw EQuarvoError::CreateStr(QStringLiteral("element drawing failed"));
    }
};

// Records the surfaces' messages posted to it.
class MessageRecorder : public QObject {
public:
    // Code and value of each message, in order of arrival. The recorder does not empty the list,
    // so a test that wants a fresh start clears it.
    QList<QPair<qint32, qint64>> Messages;
    // Keeps order and repeats: messages (5, 1), (5, 2) and (6, 0) give 5, 5, 6.
    QList<qint32> Codes() const
    {
        QList<qint32> codes;
        for (const auto& m : Messages)
            codes << m.first;
        return codes;
    }

protected:
    // Qt passes events of user-defined types here once they are delivered, so a test has to send
    // the posted events before it reads Messages. The type is compared before the cast, because
    // other custom events may arrive as well.
    void customEvent(QEvent* Event) override
    {
        if (Event->type() == TGrfSurfaceEvent::EventType()) {
            auto* m = static_cast<TGrfSurfaceEvent*>(Event);
            Messages << qMakePair(m->Code, m->Value);
        }
    }
};

// Opens the editor's window as the program does, shown at Size, in the
// detail view unless StartWithQV.
template <class W>
void OpenEditorWindow(W& Window, QSize Size = QSize(1100, 800), bool StartWithQV = false)
{
    Window.Initialize();
    Window.resize(Size);
    Window.show();
    // Set before InitAfterShow, which finishes the start. With StartWithQV true the window keeps
    // its own setting; nothing is set to true here.
    if (!StartWithQV) Window.SetStartWithQV(false);
    Window.InitAfterShow();
}
// Closes the window, if open, as the program does and delivers what
// closing posted.
template <class W>
void CloseEditorWindow(std::unique_ptr<W>& Window)
{
    // A null pointer is accepted, so a destructor can call this even when the test has closed its
    // window or has not opened one.
    if (!Window) return;
    Window->Finalize();
    // Leaves the caller's pointer null. The events are sent after this, so those posted during
    // destruction are delivered too.
    Window.reset();
    QCoreApplication::sendPostedEvents();
}

// Base of the editor's tests. Its members set up a scoped class registry, temporary folders and a
// settings store before the constructor's body registers the classes, and they go after the
// destructor's body. The static builders make documents in memory, and the Write methods save them
// to Dir and return the full path.
class GraphicEditorFixture : public ::testing::Test {
protected:
    GraphicEditorFixture()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        // Follows the libraries' Add calls above, so their registrations are in place when the
        // classes are registered.
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        // The test elements come after the libraries' classes, under IDs that no other class in
        // the registry may use.
        RegisterQuarvoClass<TYTestGrf_ThreePages>(60301);
        RegisterQuarvoClass<TYTestGrf_Faulty>(60302);
        // Fonts and palettes are not members of the fixture, so they are set again for each test.
        PictureTest::UseTestFonts();
        RefillGraphicPalettes();
    }
    // Delivers what is still posted while the registry and the folders exist, since the members
    // are destroyed only after this body.
    ~GraphicEditorFixture() override { QCoreApplication::sendPostedEvents(); }

public:
    // An A4 document (a layout when AsLayout).
    static QuarvoPtr<TYClass_Graphic> NewDocument(bool AsLayout = false)
    {
        QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetIsLayout(AsLayout);
        // Sizes and positions count tenths of a millimetre: 2100 by 2970 is 210 by 297 mm.
        doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
        doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
        return doc;
    }
    // The rectangle belongs to Doc's collection; the returned pointer is for further changes, must
    // not be deleted and is valid no longer than the document.
    static TYClass_DrawRectangle* AddRectangle(TYClass_Graphic& Doc, const TIntRect& Bounds,
                                               std::optional<TWinColor> Fill)
    {
        auto* rect = Doc.GraphicObjects()->AddClassToCollection<TYClass_DrawRectangle>();
        rect->SetElementPosition(Bounds);
        // A given colour goes with brush sign 1. Without one the sign is 0 and white is passed
        // merely to fill the parameter.
        if (Fill)
            rect->SignOutLine()->SetBrushSign(1, *Fill);
        else
            rect->SignOutLine()->SetBrushSign(0, kWinWhite);
        rect->GetOutLine()->SetStyle(1);
        rect->GetOutLine()->SetWidthHMM(30);
        rect->GetBasic()->SetLayer(1);
        return rect;
    }
    // X and Y use the page's units, so 250, 2650 lies 25 mm across and 265 mm down. Text shares
    // layer 1 with the rectangles unless the caller names another.
    static void AddText(TYClass_Graphic& Doc, const QString& Text, qint32 X, qint32 Y, quint8 Layer = 1)
    {
        auto* text = Doc.GraphicObjects()->AddClassToCollection<TYClass_DrawText>();
        text->TextO()->TextParams()->SetText(Text);
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(14);
        font->SetTransparent(true);
        font->SetFontColor(kWinBlack);
        text->Basic()->SetXPos(X);
        text->Basic()->SetYPos(Y);
        text->Basic()->SetLayer(Layer);
    }

protected:
    // A graphic file with one rectangle (a layout file when AsLayout).
    QString WriteGraphic(const QString& Name, bool AsLayout = false, const QString& Description = {})
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument(AsLayout);
        // Without a description the file name stands in, extension included: "first.YGF" is then
        // described as "first.YGF".
        doc->SetDescription(Description.isEmpty() ? Name : Description);
        AddRectangle(*doc, {200, 200, 800, 600}, WinRGB(200, 40, 40));
        // The file lies in the temporary folder and disappears with the fixture. A second call
        // with the same Name goes to the same path.
        const QString file = Dir.filePath(Name);
        doc->SaveToFile(file);
        return file;
    }
    // A layout list of layouts with these descriptions (numbered 1, 2, ...).
    QString WriteLayoutList(const QString& Name, const QStringList& Layouts)
    {
        QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        for (const QString& description : Layouts) {
            QuarvoPtr<TYClass_Graphic> layout = NewDocument(true);
            layout->SetDescription(description);
            AddRectangle(*layout, {300, 300, 900, 900}, WinRGB(40, 40, 200));
            // Hands the layout over to the list, so it must be complete by now and is not touched
            // afterwards.
            list->AddLayout(std::move(layout));
        }
        const QString file = Dir.filePath(Name);
        list->SaveToFileExt(file);
        return file;
    }

    // Declared first and so destroyed last: the folders and the settings store go while the
    // classes are still registered.
    ScopedClassRegistry Registry;
    QTemporaryDir Dir;
    QTemporaryDir SettingsDir;
    // Built from SettingsDir's path, so it has to stay declared below it. On the way out the store
    // is released before its folder is removed.
    ConfigTest::ScopedSettingsStore Settings{SettingsDir.path()};
};

}  // namespace GraphicEditorTest
