// The DXF export object of the drawing tests: an object with the one export
// element list (class ID 153) that the export operations look for, and the
// identity world of a page that an export draws through.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"

#include <QStringList>

namespace DXFTest {

// The pairs a DXF writer wrote, as "code=value" lines.
inline QStringList Pairs(const QByteArray& Written)
{
    const QStringList lines = QString::fromLatin1(Written).split(QStringLiteral("\r\n"));
    QStringList pairs;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        pairs << lines[i] + QLatin1Char('=') + lines[i + 1];
    return pairs;
}

class TExportObject {
public:
    TExportObject()
        : Root(TY_Quarvo::CreateRoot(TY_Quarvo::QClass)),
          List(Root->Insert(TY_Quarvo::Create<TYClass_GrfExpElements>())),
          World(TWO_System::CreatePage(2100, 2970))
    {
    }
    TY_Quarvo* Target() const { return Root.get(); }
    template <class T>
    T* At(int Index) const
    {
        return List->CollectionItemClass<T>(Index);
    }

    QuarvoPtr<TY_Quarvo> Root;
    TYClass_GrfExpElements* List;
    TWO_System World;
};

}  // namespace DXFTest
