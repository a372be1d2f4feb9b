#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "installer/patch_list.h"
#include "platform/event.h"
#include "platform/http_client.h"
#include "platform/message_queue.h"

// The version file is read as at most 260 bytes: anything much longer is no version file.
constexpr std::int64_t kMaxVersionFileBytes = 4096;

// The folder, below the save folder, that the list download saves an entry in and requests it
// from: the base folder joined with the entry's folder once a folder line has been read, else
// none.
std::string ListDownloadFolder(const CPatchEntry& entry, std::string_view baseDir);

// The installer's HTTP download worker: fetches one file, or every patch-list entry that needs
// it, from the patch server below "/Holdem/Patch/" and reports status texts, progress and one
// final WM_DOWNLOAD_DONE to windows by posted messages.
//
// The creator fills the members, calls CreateThread and owns the object: destroying it cancels
// the download and waits for the worker, so a receiver that destroys its worker before it goes
// away is never posted to afterwards (texts still queued for it: DropPostedTexts).
//
// Every local path is absolute, below m_strSaveDir; the worker never changes the current
// folder. A file is written under a temporary name and renamed when it is complete and, where
// a size is expected, of that size: a failed or cancelled download leaves nothing under its
// real name. A transfer stops as soon as it passes the expected size, or m_nSizeLimit when no
// size is expected, and before anything is written when its announced length already does.
class CDownloadThread {
public:
    CDownloadThread();
    CDownloadThread(const CDownloadThread&) = delete;
    CDownloadThread& operator=(const CDownloadThread&) = delete;
    ~CDownloadThread();

    // Starts the download; false when no thread could be started.
    bool CreateThread();
    // Ends the download early; it then reports failure.
    void Cancel();
    // Waits until the worker has ended.
    void Join();

    plat::WindowHandle m_pNotifyWnd = 0;    // receives WM_DOWNLOAD_STATUS and WM_DOWNLOAD_DONE
    plat::WindowHandle m_pProgressWnd = 0;  // receives WM_DOWNLOAD_PROGRESS; 0: none
    std::string m_strLocalDir;              // folders of a single download's remote name
    std::string m_strLocalFile;        // single download: the local name; empty: the list download
    std::string m_strRemoteFile;       // single download: the name below the server's patch folder
    std::string m_strScheme = "http";  // "http" or "https"
    std::string m_strHost;
    std::string m_strBaseDir;            // list download: the folder prefix (the server version)
    std::filesystem::path m_strSaveDir;  // absolute folder local names are relative to
    int m_nAttempts = 1;
    int m_nRetryDelay = 10;  // seconds
    int m_nPort = 80;
    int m_nTimeout = 3000;  // ms to connect, and without a byte before giving up; 0: no limit
    std::int64_t m_nExpectedSize = 0;  // bytes expected, for progress and the size check
    // Bytes at most when no size is expected (the version file, the patch list).
    std::int64_t m_nSizeLimit = kMaxPatchListBytes;
    const CPatchList* m_pPatchList = nullptr;
    plat::Event m_hCancelEvent{true};
    // The outcome, valid once WM_DOWNLOAD_DONE has arrived or Join has returned.
    bool m_bFailed = false;
    std::string m_strError;

private:
    class Receiver;

    void InitInstance();
    void DownloadSingle();
    void DownloadList();
    // One file, with the connection attempts while no connection has been made.
    void Fetch(const std::string& remotePath, const std::filesystem::path& localPath,
               const std::string& statusName);
    // One request; returns false when the server could not be reached (text in message).
    bool Exchange(const std::string& remotePath, const std::filesystem::path& localPath,
                  const std::string& statusName, std::string& message);
    void PostStatus(std::string text);
    void PostProgress(int highWord, int percentage);

    plat::HttpClient m_Inet;
    std::thread m_Thread;
    bool m_bConnected = false;
};
