// Writes one line at each level through the host's logger, as a program that
// never configured log4cxx does, and then one Info line into a capture; the
// logger tests read where the lines went and, from the last line on standard
// output, how many of the lines had their arguments evaluated.

#include <cstdio>

#include <Vantel/Log.h>
#include <Vantel/LogCapture.h>

int main()
{
    int evaluated = 0;
    const auto counted = [&evaluated](const char* text) {
        ++evaluated;
        return text;
    };
    VANTEL_LOG_INFO("probe %s line", counted("info"));
    VANTEL_LOG_WARN("probe %s line", counted("warn"));
    VANTEL_LOG_ERROR("probe %s line", counted("error"));
    {
        // A capture gets every line, whatever the level lets through.
        Vantel::details::CLogCapture capture;
        VANTEL_LOG_INFO("captured %s line", counted("info"));
        if (!capture.contains("captured info line"))
            return 3;
    }
    std::printf("evaluated %d\n", evaluated);
    return 0;
}
