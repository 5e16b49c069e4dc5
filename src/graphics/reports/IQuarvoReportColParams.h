// What the title frames ask of a report column's parameters: whether the
// column's title is the rich-text one.
#pragma once

class IQuarvoReportColParams {
public:
    virtual ~IQuarvoReportColParams() = default;
    virtual bool ReportColUseRTFTitle() const = 0;
};
