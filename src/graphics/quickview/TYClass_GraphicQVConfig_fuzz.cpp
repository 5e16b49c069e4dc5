// libFuzzer target of the web portal's parameter lines (`make fuzz`): every
// line of the input goes to SetPortalParams of a class list whose run-time
// instances are the portal classes. A value that is no integer may raise
// EQuarvoError (and nothing else); nothing may crash, and the time range
// still writes its two portal values whatever it was given.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

TYClass_GraphicQVClasses& Classes()
{
    static QuarvoPtr<TYClass_GraphicQVClasses> classes = [] {
        RegisterQuarvoGraphicsQuickViewClasses();
        auto list = TY_Quarvo::CreateRoot<TYClass_GraphicQVClasses>();
        for (quint16 id : {476, 1080, 448, 447, 467, 482, 489, 492, 500})
            list->QVConfigs()->AddClassToCollection(id);
        return list;
    }();
    return *classes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TYClass_GraphicQVClasses& classes = Classes();
    try {
        classes.SetPortalParams(text.split(u'\n'));
    } catch (const EQuarvoError&) {
        // A value that is no integer.
    }
    TYClass_QVConfigs* configs = classes.QVConfigs();
    for (int i = 0; i < configs->Count(); ++i) {
        if (auto* range = dynamic_cast<TYClass_QVC_TimeLineAxisRange*>(configs->At(i))) {
            QStringList back;
            range->GetPortalParams(back);
            if (back.size() != 2) __builtin_trap();
        }
    }
    return 0;
}
