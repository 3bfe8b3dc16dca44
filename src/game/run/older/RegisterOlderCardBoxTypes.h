#pragma once

// The older roster box and its rows.
void RegisterOlderCardBoxTypes();
