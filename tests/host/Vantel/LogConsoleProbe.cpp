// Writes one line at each level through the host's logger, as a program that
// never configured log4cxx does; the logger tests read where they went.

#include <Vantel/Log.h>

int main()
{
    VANTEL_LOG_INFO("probe info line");
    VANTEL_LOG_WARN("probe warn line");
    VANTEL_LOG_ERROR("probe error line");
    return 0;
}
