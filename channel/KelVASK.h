/*
 * KelVASK: the transmission channel to the bank, a shared library with a plain C interface.
 *
 * Texts cross the interface as NUL-terminated UTF-8. An argument that the library answers
 * ("var" argument) is a pointer to a pointer: the caller passes the address of a pointer set
 * to NULL; the library stores there a buffer it allocated, which the caller releases with
 * LiberarVASK. When a call fails the library stores nothing and the pointer stays NULL. An
 * answer pointer may be NULL when the caller does not want that answer.
 *
 * Every call answers an int result; the tables of results are in docs/canal.md. No call raises
 * or aborts: an unexpected failure inside the library is answered as a result as well.
 */
#ifndef KELVASK_H
#define KELVASK_H

#include <stdint.h>

#if defined(_WIN32)
#if defined(KELVASK_BUILD)
#define KELVASK_API __declspec(dllexport)
#else
#define KELVASK_API __declspec(dllimport)
#endif
#else
#define KELVASK_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Sends a file. arquivo: full path of the file (a ".VSK" file with its ".VS1" control
 * companion beside it). servico: "GER" rescission file, "GES" balance request, "GEP" resend
 * request. aplicacao: "VASK".
 * 0: accepted; *dataHoraRecibo receives the receipt time "dd/mm/yyyy HH:NN:SS" and
 * *protocolo the protocol "XXXXXXXX.XXXXXXXX.XXXXXXXX.XXXXXXXX" (32 upper-case hexadecimal
 * digits in four groups). 1 to 18: refused, nothing answered.
 */
KELVASK_API int EnviarVASK(const char* arquivo, char** dataHoraRecibo, char** protocolo, const char* servico,
                           const char* aplicacao);

/*
 * Collects the files the bank has left for the application into the mailbox "INBOX".
 * 0: new messages arrived; 1: nothing new; other results: failures.
 */
KELVASK_API int ReceberVASK(const char* aplicacao);

/*
 * Lists the messages of a file kind ("VSS", "VSR", "VSP") waiting in the mailbox caixa
 * ("INBOX"). versao is accepted and not used. 0: *lista receives the entries separated by
 * '\n', three per message in order of id: the message id, the file name and the generation
 * date "dd/mm/yyyy". 1: failure. 999: nothing waiting.
 */
KELVASK_API int ConsultarVASK(char** lista, const char* tipoArquivo, int16_t versao, const char* caixa);

/*
 * Fetches the file of one message of the mailbox caixa ("INBOX"). 0: *conteudo receives the
 * file's bytes (followed by one NUL that is not counted) and *tamanho their number.
 * 999: no such message. 1: failure.
 */
KELVASK_API int ObterArqMsgVASK(int32_t idMensagem, unsigned char** conteudo, int64_t* tamanho,
                                const char* caixa);

/* Deletes one message of the mailbox caixa ("INBOX"). 0: deleted; 999: no such message; 1: failure. */
KELVASK_API int ExcluirVASK(int32_t idMensagem, const char* caixa);

/*
 * The identification text of the digital certificate in use. 0: *certificado receives the
 * text: characters 1-2 the inscription type ("01" CNPJ, "02" CEI), 3-16 the inscription with
 * 14 digits (a CEI in characters 5-16, zero-filled), then the certificate's identification.
 * Other results: no certificate available.
 */
KELVASK_API int ObterInfoCertVASK(char** certificado);

/* Releases a buffer answered by the library. NULL is accepted. */
KELVASK_API void LiberarVASK(void* memoria);

#ifdef __cplusplus
}
#endif

#endif
