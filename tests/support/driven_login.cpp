/*
 * Points the client at the local server, starts it under the test driver and plays the login
 * pop-up through driver commands. Each step runs only when the one before it succeeded.
 */
#include "driven_login.h"

#include <cstdlib>

bool StartAndLogIn(ProgramRunner& client, DialogDriver& driver, std::uint16_t addressPort,
                   const std::string& id, int timeoutMs,
                   std::map<std::string, std::string> settings) {
    settings["FirstServerAddress"] = "127.0.0.1";
    settings["FirstServerPort"] = std::to_string(addressPort);
    client.WriteSettings(settings);
    // The variable is set only around the start, so programs started later do not inherit it.
    setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
    const bool started = client.Start();
    unsetenv("CORVANTILE_TEST_DRIVER");
    if (!started || !driver.WaitFor("open 129", timeoutMs)) return false;
    return driver.Command("text 129 1021 " + id, timeoutMs) == "ok" &&
           driver.Command("text 129 1088 secret", timeoutMs) == "ok" &&
           driver.Command("click 129 1041", timeoutMs) == "ok" &&
           driver.WaitFor("close 483", timeoutMs).has_value();
}
