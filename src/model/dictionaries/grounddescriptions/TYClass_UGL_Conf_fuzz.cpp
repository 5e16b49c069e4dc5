// libFuzzer target of the ground-description readers (`make fuzz`): a ".UGL"
// configuration with or without its header, and the class XML of an
// object's ground description, both coming from other installations. A
// failed read raises an error of ours, leaves the object as it was and the
// string setting at 3; a configuration that loaded answers its look-ups and
// writes and reads back to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/dictionaries/testsupport/DictionariesFuzzClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray UGLSavedBytes(TY_Quarvo& Object)
{
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

void UGLRequire(bool Ok)
{
    if (!Ok) std::abort();
}

void AskConfiguration(TYClass_UGL_Conf& Conf)
{
    QStringList list;
    QList<int> languages;
    Conf.GetDictionaryList(list, &languages);
    Conf.AddSpecialTranslationStyleFieldNames(list);
    TQuarvoTextList names;
    Conf.AddDescriptionTypesNames(names, true);
    for (int s = 0; s < Conf.StandardCount() && s < 16; ++s)
        if (const TYClass_UGL_Conf_Standard* standard = Conf.Standard(s)) {
            standard->UGL_Conf_GroundTypes()->AddIPItemNames(names);
            standard->GetTranslationStyleNames(list);
        }
    TTY_ValidInfo info;
    (void)Conf.ClassIsValid(&Conf, info);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDictionariesFuzzClasses();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        auto conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        conf->ConfDescriptor = QStringLiteral("FUZZ");
        const QByteArray before = conf->SaveToClassXMLString().toUtf8();
        TQuarvoStream in(bytes);
        bool loaded = true;
        try {
            conf->LoadQuarvoClassFromStream(in);
        } catch (const EPlatformError&) {
            loaded = false;
        }
        UGLRequire(StreamStringEncoding() == sse_UTF16);
        if (!loaded) {
            UGLRequire(conf->SaveToClassXMLString().toUtf8() == before);
        } else {
            AskConfiguration(*conf);
            const QByteArray saved = UGLSavedBytes(*conf);
            auto again = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
            TQuarvoStream second(saved);
            again->LoadQuarvoClassFromStream(second);  // must not raise
            UGLRequire(UGLSavedBytes(*again) == saved);
        }
    }
    {
        auto gd = TY_Quarvo::CreateRoot<TYClass_UGL_ObjectGroundDescription>();
        gd->UGL_Boreholes()->AddClassToCollection<TYClass_UGL_Borehole>();
        const QString before = gd->SaveToClassXMLString();
        TQuarvoStream in(bytes);
        try {
            gd->LoadFromClassXMLStream(in);
            (void)gd->InvalidConfigFile();
            (void)gd->UGL_Boreholes()->HasLayerData();
        } catch (const EPlatformError&) {
            UGLRequire(gd->SaveToClassXMLString() == before);
        }
    }
    return 0;
}
