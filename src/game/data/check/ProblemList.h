#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/check/DataCheck.h"

// Collects the problems of one check run.
class ProblemList {
 public:
  void Add(std::string file, std::string row, std::string key, std::string message) {
    problems_.push_back({std::move(file), std::move(row), std::move(key), std::move(message)});
  }
  std::vector<DataProblem>& Problems() { return problems_; }

 private:
  std::vector<DataProblem> problems_;
};

// The checks over the files as written (before any loader turns them into rows).
void CheckRawTables(ProblemList& out);
// The checks over the loaded tables; language names the overlay that was laid over them.
void CheckLoadedTables(const std::string& language, ProblemList& out);
