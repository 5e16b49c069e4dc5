// What the text frames need of a report column or a laboratory line text of
// a report: the text parameters it keeps. Their content changes make the
// report's pictures anew, and their layout has no word wrap of its own.
#pragma once

class TYClass_TextParams;

class IQuarvoReportTextParams {
public:
    virtual ~IQuarvoReportTextParams() = default;
    virtual TYClass_TextParams* ReportTextParams() = 0;
};
