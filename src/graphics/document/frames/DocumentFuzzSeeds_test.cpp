// Writes the seeds of the document readers' fuzz targets: a layout of every
// standard element kind, a group and both object frames as a document, as a
// layout list holding it and as the clipboard block of its elements, into
// the targets' seed folders. Run it after a change of the stored forms with
// --gtest_also_run_disabled_tests --gtest_filter='DocumentFuzzSeeds.*'.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/frames/testsupport/FramesTestClasses.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE leaves this function only, which must return void for it: a seed that cannot be
// written fails the test, but the caller still goes on to the next seed.
void WriteSeed(const QString& Folder, const QString& Name, const QByteArray& Bytes)
{
    ASSERT_TRUE(QDir().mkpath(Folder));
    QFile file(QDir(Folder).filePath(Name));
    // WriteOnly without Append empties an existing file, so a longer old seed leaves no bytes
    // behind the new ones.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// T cannot be deduced from the arguments and has to be named in the call. The list keeps the
// element; the returned pointer serves further set-up, as with the group that receives children.
template <class T>
T* Place(TY_Quarvo* List, qint32 X)
{
    auto* e = List->AddClassToCollection<T>();
    e->SetElementPosition(X, 100, 200, 100);
    e->GetBasic()->SetLayer(1);
    return e;
}

// The DISABLED_ prefix keeps this out of ordinary runs, since it writes files and does not check
// behaviour.
TEST(DocumentFuzzSeeds, DISABLED_WriteTheSeeds)
{
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RegisterFramesTestClasses({&AddQuarvoGraphicsStandardElementClassRegistration});
    auto layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(QStringLiteral("every element"));
    TY_Quarvo* list = layout->GraphicObjects();
    qint32 x = 0;
    // x grows before the call, so the elements of the layout stand at 250, 500, 750 and so on, up
    // to 3500 for the multi-object frame.
    Place<TYClass_DrawRectangle>(list, x += 250);
    Place<TYClass_DrawText>(list, x += 250);
    Place<TYClass_DrawLine>(list, x += 250);
    Place<TYClass_DrawPolyLine>(list, x += 250);
    Place<TYClass_DrawCircle>(list, x += 250);
    Place<TYClass_DrawEllipse>(list, x += 250);
    Place<TYClass_DrawSymbol>(list, x += 250);
    Place<TYClass_DrawGraphicLegend>(list, x += 250);
    Place<TYClass_DrawVarText>(list, x += 250);
    Place<TYClass_DrawPicture>(list, x += 250);
    Place<TYClass_DrawVarPicture>(list, x += 250);
    auto* group = Place<TYClass_GraphicGroup>(list, x += 250);
    // x is not advanced here: the children take the group's own value, 3000.
    Place<TYClass_DrawRectangle>(group->GroupObjects(), x);
    Place<TYClass_DrawText>(group->GroupObjects(), x);
    Place<TYClass_SObjectFrame>(list, x += 250);
    Place<TYClass_MObjectFrame>(list, x += 250);

    // QUARVO_TESTDATA has to be a string literal, as it is joined with "/../.." at compile time;
    // the seed folders are then reached from two levels above it.
    const QString root = QStringLiteral(QUARVO_TESTDATA "/../..");
    TQuarvoStream document;
    layout->SaveQuarvoClassToStream(document);
    WriteSeed(root + QStringLiteral("/testdata/fuzz/TYClass_Graphic_fuzz"),
              QStringLiteral("every-element.ylo"), document.Bytes());

    TQuarvoStream elements;
    // The collection is stored without the graphic around it, so the layout flag and the
    // description set above are not written by this call.
    layout->GraphicObjects()->SaveQuarvoClassToStream(elements);
    WriteSeed(root + QStringLiteral("/editing/testdata/fuzz/TYClass_Graphic_Clipboard_fuzz"),
              QStringLiteral("every-element.clip"), elements.Bytes());

    auto lists = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    // The list receives a copy, so layout stays owned by this test.
    lists->AddLayout(layout->GetCopyOfGraphic(false, false));
    TQuarvoStream listBytes;
    lists->SaveQuarvoClassToStream(listBytes);
    WriteSeed(root + QStringLiteral("/testdata/fuzz/TYClass_LayoutList_fuzz"),
              QStringLiteral("every-element.yll"), listBytes.Bytes());
}

}  // namespace
