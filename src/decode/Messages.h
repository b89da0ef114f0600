// Messages heard on the air: those to this station (stored, shown and
// acknowledged at once), acknowledgements of the own messages, bulletins
// and the traffic between other stations.
#pragma once

#include <string>
#include <string_view>

namespace toka {

struct App;

// The key of a bulletin or traffic record: the last 4 characters of the
// sender (trailing blanks removed), ">", the last 4 of the addressee,
// padded and cut to 9.
std::string MessageKey(std::string_view sender, std::string_view addressee);

// Files a bulletin (info column 10 of the line is its ":") in text order; a
// new version from the same sender and identifier replaces the old entry.
// False when it was a repeat and nothing changed.
bool StoreBulletin(App& app, const std::string& line, int headerEnd, std::string_view sender,
                   std::string_view addressee);
// Keeps a message between two other stations once in the traffic ring;
// acknowledgements are not kept.
void StoreTraffic(App& app, const std::string& line, int headerEnd, std::string_view sender,
                  std::string_view addressee);

// An acknowledgement from `sender` for the own message numbered `number`:
// marks it "*ACK* " and sends the next one to the same station at once.
void AcknowledgementReceived(App& app, std::string_view sender, std::string_view number);

// The reply line for a message (sender cut to 9, kind ":ack" or ":rej" and
// the number when the line ends in "{" and one character), without its CR.
std::string MessageReply(std::string_view sender, std::string_view kind, std::string_view line,
                         int headerEnd);
// The same for a message that came as ":ADDRESSEE:text": ":" in front, and
// the number is what follows the last "{" (up to a "}", at most 5 characters).
std::string TodaysMessageReply(std::string_view sender, std::string_view kind,
                               std::string_view line, int headerEnd);

}  // namespace toka
