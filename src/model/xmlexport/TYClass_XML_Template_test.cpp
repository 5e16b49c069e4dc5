#include "model/xmlexport/TYClass_XML_Template.h"

#include <gtest/gtest.h>

TEST(XmlTemplate, Placeholder) {}
