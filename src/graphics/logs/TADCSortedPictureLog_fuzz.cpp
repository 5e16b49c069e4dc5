// libFuzzer target of the document column's picture files: the input is an
// archive file (JPEG, PNG, ...) whose size comes from its header and which
// is decoded only at the sizes asked for. Nothing may crash; a picture
// decodes at the size asked or to nothing, turned or not, and a page cut
// from it keeps its size.
#include "core/TY_ClassIDTable.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/logs/TADCSortedPictureLog.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Qt's SVG reader lays out the texts of a drawing: that needs the
    // fonts of a GUI application, as the program has one.
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "TADCSortedPictureLog_fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    static const bool registered = [] {
        AddQuarvoFoundationClassRegistration();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;
    const QByteArray file(reinterpret_cast<const char*>(Data), qsizetype(Size));
    for (const qint32 angle : {0, 90, 30}) {
        TADCEncodedPicture picture;
        picture.Info.DepthTop = 0;
        picture.Info.DepthBottom = 2;
        picture.SetPictureData(file);
        picture.SetPictureAngle(angle);
        const QSize size = picture.PictureSize();
        if (size.isEmpty()) continue;
        // Small sizes only: a header may claim any size.
        const QSize wanted(std::min(size.width(), 48), std::min(size.height(), 48));
        const QImage image = picture.PictureAtSize(wanted);
        if (!image.isNull() && image.size() != wanted) std::abort();
        auto params = TY_Quarvo::CreateRoot<TYClass_LogBoreholeDocuments>();
        TADCSortedPictureLog list;
        list.Add(&picture);
        QImage page;
        list.PreparePageImage(page, *params, 0, 1, 32 * 32);
        double from = 0;
        if (page.isNull() || !list.FindPicture(from, 1)) continue;
        const QSize before = page.size();
        params->FillImage(picture, page, 0, 1);
        if (page.size() != before) std::abort();
    }
    return 0;
}
