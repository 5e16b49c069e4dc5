// What the editing tests share: a window sink that records every call.
#pragma once

#include "graphics/document/GraphicDocumentTestFixture_test.h"

#include <utility>
#include <vector>

using TWindowCalls = std::vector<std::pair<qint32, qint64>>;

struct TRecordingSink : IQuarvoGraphicWindowSink {
    void notify(qint32 Code, qint64 Argument) override { Calls.emplace_back(Code, Argument); }
    TWindowCalls Calls;
};
