/* A library whose loading leaves a mark: the file named by the environment
   variable QUARVO_CODE_MARKER_FILE gets a line. The database tests show
   that no connection string makes a driver load it. */
#include <stdio.h>
#include <stdlib.h>

__attribute__((constructor)) static void QuarvoCodeLoadMark(void)
{
    const char* path = getenv("QUARVO_CODE_MARKER_FILE");
    if (!path || !*path) return;
    FILE* file = fopen(path, "a");
    if (!file) return;
    fputs("loaded\n", file);
    fclose(file);
}

/* The entry point SQLite looks for in an extension. */
int sqlite3_extension_init(void* Db, char** Error, const void* Api)
{
    (void)Db;
    (void)Error;
    (void)Api;
    return 0;
}
