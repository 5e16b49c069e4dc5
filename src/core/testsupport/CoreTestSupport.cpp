#include "core/testsupport/CoreTestSupport.h"

TestResourceTable::TestResourceTable() : FPrevious(QuarvoResourceLookup())
{
    FTexts.insert(1084, QStringLiteral("New"));
    FTexts.insert(1086, QStringLiteral("Delete"));
    FTexts.insert(1627, QStringLiteral("The file version number is higher than %d.%d and was created with a newer "
                                       "program version of the Quarvo-System. Please contact your software supplier "
                                       "to update your Quarvo-Software or visit our website for more information."));
    FTexts.insert(1629, QStringLiteral("Upon checking the file %s an error was found."));
    FTexts.insert(1631, QStringLiteral("The file has an internal error (bad block)."));
    FTexts.insert(1633, QStringLiteral("The object type is not %s."));
    FTexts.insert(1686, QStringLiteral("Unable to open file %s."));
    FTexts.insert(3692, QStringLiteral("The file %s does not exist."));
    FTexts.insert(2893, QStringLiteral("unknown"));
    FTexts.insert(3208, QStringLiteral("Class %s not found."));
    SetQuarvoResourceLookup(this);
}

TestResourceTable::~TestResourceTable()
{
    SetQuarvoResourceLookup(FPrevious);
}
