// libFuzzer target of the XML template files ("XMLTemplates.yxc", `make
// fuzz`): they come from other installations and updates. Arbitrary bytes go
// through the configuration's load (a header of version 1 or 3 is put in
// front of half of the inputs); every failure must be an error of ours with
// the stream's text mode restored. A loaded configuration writes and loads
// again to an equal one, and each of its templates that passes the validity
// check writes a document that parses.
#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValidInfo.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/xmlexport/Quarvo_XmlExportClasses.h"
#include "model/xmlexport/TYClass_XML_Template.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoXmlExportClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        return true;
    }();
    (void)registered;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && data[0] < 128) {
        const QByteArray id(kXmlTemplateConfigStreamID);
        QByteArray header("\0\0", 2);
        header += char(id.size());
        header += char(0);
        header += id;
        header += char(data[0] % 2 ? 1 : 3);
        header += char(data[0] % 2 ? 1 : 3);
        bytes = header + bytes.mid(1);
    }
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    TQuarvoStream in(bytes);
    try {
        config->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (StreamStringEncoding() != sse_UTF16) std::abort();
        return 0;
    }
    if (StreamStringEncoding() != sse_UTF16) std::abort();
    TQuarvoStream out;
    config->SaveQuarvoClassToStream(out);
    out.SetPosition(0);
    auto again = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    again->LoadQuarvoClassFromStream(out);
    if (!again->Compare_ClassIdenticalWith(config.get())) std::abort();
    TYClass_XML_Documents* docs = config->GetXML_Documents();
    for (int i = 0; i < docs->Count() && i < 4; ++i) {
        TTY_ValidInfo info;
        if (!docs->Document(i)->CheckClassValid(info, true)) continue;
        auto copy = docs->Document(i)->CreateCopy();
        auto* doc = static_cast<TYClass_XML_Document*>(copy.get());
        doc->GetRootNode()->TransformSelf({});
        const QByteArray xml = doc->SaveOutputBytes();
        if (xml.contains("<")) {
            try {
                TQuarvoXmlDocument::Parse(xml);
            } catch (const EXmlError&) {
                std::abort();
            }
        }
    }
    return 0;
}
