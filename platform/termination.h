#pragma once

namespace plat {

// From now on SIGTERM, SIGINT and SIGHUP post the quit message (once), so the program ends
// through its own shut-down instead of being killed half way.
void quitOnTerminationSignals();

}  // namespace plat
