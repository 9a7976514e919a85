/* libbramix: reads text made of commands, words and brace lists. It neither runs nor copies it.
 *
 *     # a comment
 *     command word "two words" {{a list} {of
 *                                         lists}}
 *
 * A command ends with its line, unless braces or quotes are open. There are no escapes. */
#ifndef BRAMIX_H
#define BRAMIX_H

#ifdef __cplusplus
extern "C" {
#endif

/* A stretch of the caller's text, and the number of the line on which it begins. */
typedef struct bramix_text {
    const char* begin;
    const char* end;
    unsigned line;
} bramix_text;

typedef enum bramix_result {
    BRAMIX_OK,
    BRAMIX_END, /* nothing is left */
    BRAMIX_OPEN_BRACE,
    BRAMIX_OPEN_QUOTE,
    BRAMIX_STRAY /* a closing brace too many, or text right behind a closing brace or quote */
} bramix_result;

/* Take the next command, or word, from the front of `rest`. A word comes without its braces or
 * quotes, so that a list can be read as words in turn. After an error, rest->line tells where. */
bramix_result bramix_command(bramix_text* rest, bramix_text* command);
bramix_result bramix_word(bramix_text* rest, bramix_text* word);

/* A few words on an error. */
const char* bramix_message(bramix_result result);

#ifdef __cplusplus
}
#endif

#endif
