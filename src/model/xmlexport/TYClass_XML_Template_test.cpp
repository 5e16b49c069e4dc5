// The template model: defaults, validity, key pairs, the key-list database
// settings, and the configuration stream in its current and its 8-bit form.
#include "model/xmlexport/XmlExportTestSupport.h"

#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"

using namespace XmlExportTest;

namespace {

class XmlTemplate : public XmlFixture {};

}  // namespace

TEST_F(XmlTemplate, Placeholder) {}
