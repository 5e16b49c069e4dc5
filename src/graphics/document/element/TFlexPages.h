// The page table of an object frame whose master element draws along
// depth over several pages: the page count, and per page the range of the
// master's pictures and the depth range it shows. The group owns it; the
// elements of the frame read it through their group.
#pragma once

#include <QtGlobal>

#include <vector>

struct TPagePictRange {
    qint32 BeginPic = 0;
    qint32 EndPic = 0;
};

struct TPageDepthRange {
    double BeginDepth = 0;
    double EndDepth = 0;
};

class TFlexPages {
public:
    qint32 PageCount = 1;
    std::vector<TPagePictRange> PagePictures;
    std::vector<TPageDepthRange> PageDepths;

    // Page OnPage counts from 1; 0 for a page outside the lists.
    qint32 BeginPic(int OnPage) const
    {
        return InRange(PagePictures, OnPage) ? PagePictures[OnPage - 1].BeginPic : 0;
    }
    qint32 EndPic(int OnPage) const
    {
        return InRange(PagePictures, OnPage) ? PagePictures[OnPage - 1].EndPic : 0;
    }
    double BeginDepth(int OnPage) const
    {
        return InRange(PageDepths, OnPage) ? PageDepths[OnPage - 1].BeginDepth : 0;
    }
    double EndDepth(int OnPage) const
    {
        return InRange(PageDepths, OnPage) ? PageDepths[OnPage - 1].EndDepth : 0;
    }
    // Both lists empty, one page.
    void Clear()
    {
        PagePictures.clear();
        PageDepths.clear();
        PageCount = 1;
    }

private:
    template <class T>
    static bool InRange(const std::vector<T>& List, int OnPage)
    {
        return OnPage >= 1 && size_t(OnPage) <= List.size();
    }
};
