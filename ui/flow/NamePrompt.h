#pragma once

namespace briquo {

// The ranking entry dialog as the game-over tick sees it: opened without waiting for it. It later
// confirms the entry through GameCore::confirmRankEntry, which starts the title.
class NamePrompt {
  public:
    virtual ~NamePrompt() = default;
    virtual void openNamePrompt() = 0;
};

}  // namespace briquo
