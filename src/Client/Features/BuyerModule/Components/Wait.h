#pragma once
// The visitor waits for something outside its behaviour graph (its turn in a queue, the end of
// its walk) for as long as it has this mark; whoever ends the wait removes it.

namespace Client {

struct Wait {};

}  // namespace Client
