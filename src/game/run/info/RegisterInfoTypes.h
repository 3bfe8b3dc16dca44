#pragma once

// The info page and its rows.
void RegisterInfoTypes();
