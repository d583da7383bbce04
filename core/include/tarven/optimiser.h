/*
 * optimiser.h -- the system optimiser: the user's processes on Linux (pause,
 * resume, focus mode) and the memory and scratch-file readings.
 * Include <tarven/tarven.h> rather than this file.
 *
 * These entry points take no context and use no host service: they read
 * /proc and signal processes directly. Any thread may call any of them at any
 * time; pause, resume, focus and resume-all are serialised on one
 * process-wide registry that remembers what this program paused and demoted.
 *
 * Statuses: TARVEN_OK, TARVEN_E_INVALID_ARGUMENT (a required pointer is
 * NULL), TARVEN_E_NO_MEMORY ("out of memory"; without a message when only the
 * final copy of a report could not be allocated) and TARVEN_E_INTERNAL (the
 * registry's lock could not be taken; the message is the system's). Out
 * results and buffers are written only on TARVEN_OK.
 *
 * Process-control results (the int32 written to out_result):
 *   0  done
 *   1  not permitted: the kernel refused the signal
 *   3  not done: the pid is not a listed, unprotected process of the user,
 *      was not paused by this program, or is gone (a pid that now names
 *      another process is never signalled)
 * A failed pause, resume or focus is not a failure of the entry point: the
 * status is TARVEN_OK and out_result says what happened.
 *
 * "The user's processes" are those whose /proc folder belongs to the real
 * user id. Run as root (real uid 0) the optimiser lists and acts on nothing.
 * Protected processes are never paused, focused or demoted: pid 1, this
 * program, processes with an unknown executable, system paths, and desktop
 * and system services and display servers (X, Wayland compositors) by name.
 */
#ifndef TARVEN_OPTIMISER_H
#define TARVEN_OPTIMISER_H

#include <stdint.h>

#include <tarven/tarven.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Sends SIGSTOP to `pid` when it is a listed, unprotected process of the
 * user, and remembers it as paused (once, however often it is paused).
 * TARVEN_E_INVALID_ARGUMENT "out_result is required". */
TARVEN_API int tarven_sys_pause_process(int64_t pid, int32_t* out_result, tarven_error* error);

/* As tarven_sys_pause_process, but only while `pid` still names the process
 * that a process report showed with "start" `start_time`: a pid that another
 * program has taken since is not paused (result 3).
 * TARVEN_E_INVALID_ARGUMENT "out_result is required". */
TARVEN_API int tarven_sys_pause_started_process(int64_t pid, uint64_t start_time, int32_t* out_result,
                                                tarven_error* error);

/* Sends SIGCONT to `pid` when this program paused it; the pid is forgotten in
 * every case. A process stopped by someone else is left stopped (result 3).
 * TARVEN_E_INVALID_ARGUMENT "out_result is required". */
TARVEN_API int tarven_sys_resume_process(int64_t pid, int32_t* out_result, tarven_error* error);

/* Ends the current focus, if any: threads this program moved to the batch
 * class get the normal class back. Then, for a pid of 0 or more, focuses
 * that process: every normal-class thread of every other application's
 * processes moves to the batch class (processes of the focused application,
 * protected ones and those without an application key are spared; real-time
 * and idle threads are never touched). A negative pid only ends the focus
 * (result 0). A pid that is not a listed, unprotected process of the user
 * gives 3 and leaves the focus mode off.
 * TARVEN_E_INVALID_ARGUMENT "out_result is required". */
TARVEN_API int tarven_sys_focus_process(int64_t pid, int32_t* out_result, tarven_error* error);

/* *out_result = the level of process control this platform offers: 2.
 * TARVEN_E_INVALID_ARGUMENT "out_result is required". */
TARVEN_API int tarven_sys_control_level(int32_t* out_result, tarven_error* error);

/* Resumes every process this program paused and ends the focus mode. Meant
 * for the host's quit, also from a function registered with atexit (what it
 * undoes is kept past the destructors of static objects); harmless when
 * there is nothing to undo. Ending the focus also gives the normal class
 * back to the batch-class processes that the slowed ones forked while it
 * was on. */
TARVEN_API int tarven_sys_resume_all(tarven_error* error);

/* From now on, while this program has a process paused or slowed, it keeps a
 * journal of them (pid and start time each) in `folder`, in a file of its
 * own named "optimiser-<pid>-<start time>.journal", readable by the user
 * alone; the journal is written before a process is stopped or slowed, and
 * removed once nothing is left to undo. A later run hands the journals it
 * finds there to tarven_sys_restore_control_journal.
 * TARVEN_E_INVALID_ARGUMENT "folder is required"; TARVEN_E_IO when `folder`
 * is not a folder of the real user (nothing is kept then). */
TARVEN_API int tarven_sys_keep_control_journal(const char* folder, tarven_error* error);

/* Undoes what the journal `text` (`length` bytes) of an earlier run lists:
 * the processes still stopped are resumed, and the threads it slowed, and
 * those of the children they forked during the focus, get the normal class
 * back; each only while its pid still has the recorded start time, and
 * nothing from another boot. *out_result: 0 done (the journal can go), 3 the
 * run that wrote it is still running (nothing was touched; its journal is
 * still in use).
 * TARVEN_E_INVALID_ARGUMENT "out_result is required" or "text is required". */
TARVEN_API int tarven_sys_restore_control_journal(const char* text, size_t length, int32_t* out_result,
                                                  tarven_error* error);

/* The process report, compact JSON in this member order:
 *   {"processes":[{"pid":N,"name":"...","path":"...","rss":N|null,"app":"...",
 *                  "start":N|null},...],
 *    "front":null,"focus":N|null,"paused":[N,...]}
 * "processes" holds the user's unprotected processes in /proc order; "rss" is
 * resident bytes; "app" the application key; "start" the start time that,
 * with the pid, names the process (for tarven_sys_pause_started_process;
 * null when unreadable); "front" is always null; "focus"
 * the focused pid; "paused" the paused pids, ascending. Texts are written
 * with \" \\ \t \n \r, printable ASCII as is and every other UTF-16 unit as
 * \u with four lower-case hex digits. Release `out` with tarven_buffer_free.
 * TARVEN_E_INVALID_ARGUMENT "out is required". */
TARVEN_API int tarven_sys_process_list_json(tarven_buffer* out, tarven_error* error);

/* The scratch-file report, compact JSON in this member order:
 *   {"bytes":N,"old_bytes":N,"old_files":N,
 *    "folders":[{"path":"...","bytes":N},...],"old_paths":["...",...]}
 * It walks the cache folder (an absolute XDG_CACHE_HOME, else $HOME/.cache;
 * never "/", the home folder or a folder above it) and /tmp, counting the
 * user's regular files; links are not followed, and no Trash, neither the
 * home folder nor the data folder (XDG_DATA_HOME, else ~/.local/share) is
 * entered from any root, nor a folder 64 levels or more below its root. A
 * file is old when it was neither read nor changed in the last 7 days;
 * "old_files" counts all of them, "old_paths" lists at most 20000. Only roots
 * that could be walked appear in "folders". Run as root (real uid 0) it walks
 * nothing: the report has zeros and empty arrays.
 * TARVEN_E_INVALID_ARGUMENT "out is required". */
TARVEN_API int tarven_sys_scratch_report_json(tarven_buffer* out, tarven_error* error);

/* The same report, with `spared_folder` (the program's own data folder; NULL
 * for none) passed over like the home folder.
 * TARVEN_E_INVALID_ARGUMENT "out is required". */
TARVEN_API int tarven_sys_scratch_report_json_sparing(const char* spared_folder, tarven_buffer* out,
                                                     tarven_error* error);

/* ---- The second look before a scratch file goes to the Trash ------------ */

/* The folders a scratch walk never enters, fixed as they are on disk now:
 * the home folder, the data folder and its Trash (as for the scratch
 * report), and the `count` folders `spared_folders` names (NUL-terminated
 * paths; NULL with a count of 0 for none). Folders that do not exist are
 * left out. Release it with tarven_sys_spared_folders_free.
 * TARVEN_E_INVALID_ARGUMENT "out is required" or "spared_folders is
 * required". */
typedef struct tarven_sys_spared_folders tarven_sys_spared_folders;
TARVEN_API int tarven_sys_spared_folders_new(const char* const* spared_folders, size_t count,
                                             tarven_sys_spared_folders** out, tarven_error* error);

/* *out_spared = 1 when a scratch walk passes over the folder with this
 * device and inode (from fstat, the link itself when it is one): it is one
 * of `folders`, or, when `name` is given, its name is one that no walk
 * enters ("com.apple." and more, ".Trash", ".Trash-" and digits). A walk's
 * root is judged by identity alone: NULL with a length of 0 for `name`.
 * Else *out_spared = 0.
 * TARVEN_E_INVALID_ARGUMENT "folders and out_spared are required". */
TARVEN_API int tarven_sys_spared_folder(const tarven_sys_spared_folders* folders, const char* name,
                                        uint64_t name_length, uint64_t device, uint64_t inode,
                                        int32_t* out_spared, tarven_error* error);

/* Releases `folders`; NULL is ignored. */
TARVEN_API void tarven_sys_spared_folders_free(tarven_sys_spared_folders* folders);

/* *out_old = 1 when a file last read at `read_time` and last changed at
 * `change_time` (seconds since the epoch) counts as old at `now`, as the
 * scratch report counts it: the later of the two lies more than 7 days
 * (7 × 86400 seconds) before `now`. Else *out_old = 0.
 * TARVEN_E_INVALID_ARGUMENT "out_old is required". */
TARVEN_API int tarven_sys_scratch_file_old(int64_t read_time, int64_t change_time, int64_t now,
                                           int32_t* out_old, tarven_error* error);

/* The memory report from /proc/meminfo, compact JSON:
 *   {"available":N|null,"total":N|null}
 * in bytes (MemAvailable and MemTotal × 1024); null when not readable.
 * TARVEN_E_INVALID_ARGUMENT "out is required". */
TARVEN_API int tarven_sys_memory_report_json(tarven_buffer* out, tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_OPTIMISER_H */
