// libFuzzer target of the data that reaches portal links and link maps
// (`make fuzz`): the input, cut at NUL bytes, gives a layout name, object
// IDs, a free URL and HREF templates. Whatever it holds, every value stays
// one parameter of the page link (no "&", "#" or "~" of its own), a free
// URL that is not a web address gives no link, and no target leaves the
// HREF attribute of the map.
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLLink.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    auto part = [&](int i) { return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString(); };

    auto link = TY_Quarvo::CreateRoot<TYClass_YLLink>();
    link->SetLinkType(ylinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(part(0));
    QStringList ids;
    for (int i = 1; i < 4 && i < parts.size(); ++i)
        ids << part(i);
    link->LinkGetPortalPage()->SetObjectIDsFromList(ids);
    auto params = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
    if (link->GetLinkParams(*params, QString(), nullptr, nullptr, nullptr)) {
        const QString p = params->URLParams();
        if (p.contains(QLatin1Char('#')) || p.contains(QLatin1Char('~'))) __builtin_trap();
        if (p.count(QLatin1Char('&')) != ids.size()) __builtin_trap();
    } else if (!part(0).isEmpty()) {
        __builtin_trap();
    }

    link->SetLinkType(ylinkt_GoToURL);
    link->LinkGoToURL()->SetURLMacro(part(4));
    if (link->GetLinkParams(*params, QString(), nullptr, nullptr, nullptr) && !IsAllowedLinkURL(part(4)))
        __builtin_trap();

    auto map = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    auto pages = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    for (int i = 0; i < 3; ++i) {
        auto* item = map->AddClassToCollection<TYClass_LinkMapItem>();
        item->SetRectangle(i, i, i + 10, i + 10);
        item->SetQuarvoServiceAction(i == 0 ? QString() : part(5));
        item->SetURLParams(part(6 + i));
    }
    map->EncodeURL = size % 2 == 0;
    const QString html = map->GetHTML(size % 3 == 0 ? pages.get() : nullptr, true);
    const QStringList lines = html.split(QStringLiteral("\r\n"));
    // The MAP line, three areas, the closing line and the empty rest after its line break.
    if (lines.size() != 6 || !html.startsWith(QStringLiteral("<MAP NAME=\"LinkMap\">"))) __builtin_trap();
    for (int i = 1; i <= 3; ++i) {
        const QString& line = lines.at(i);
        const qsizetype start = line.indexOf(QStringLiteral(" HREF=\""));
        if (start < 0 || !line.endsWith(QStringLiteral("\">"))) __builtin_trap();
        const QString target = line.mid(start + 7, line.size() - start - 9);
        if (target.contains(QLatin1Char('"')) || target.contains(QLatin1Char('<'))) __builtin_trap();
    }
    return 0;
}
