// libFuzzer target of the persistent tree's XML loader (`make fuzz`):
// arbitrary bytes are parsed as an XML document and loaded into a tree, from
// the document and from a stream, and the loaded nodes are walked. Every
// failure must be an EPlatformError.
#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoTree.h"

#include <cstddef>
#include <cstdint>

namespace {

void Walk(const TYClass_QuarvoTree& tree)
{
    qsizetype chars = 0;
    for (TYClass_QuarvoTreeNode* n = tree.RootNode(); n; n = n->GetNext()) {
        chars += n->GetText().size();
        if (n->Attributes()) chars += n->Attributes()->join(QString()).size();
    }
    (void)chars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    try {
        const TQuarvoXmlDocument doc = TQuarvoXmlDocument::Parse(bytes);
        tree->LoadXML(doc);
        Walk(*tree);
        tree->LoadXML(doc);  // replaces the nodes of the first load
        Walk(*tree);
    } catch (const EPlatformError&) {
    }
    auto fromStream = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TQuarvoStream s(bytes);
    try {
        fromStream->LoadXMLStream(s);
        Walk(*fromStream);
    } catch (const EPlatformError&) {
    }
    return 0;
}
