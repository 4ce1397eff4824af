/*
 * Tests the mailbox side of the channel. ReceberVASK moves files left under Entrada/<kind> into
 * the INBOX. ConsultarVASK lists one kind as flat triples of id, file name and dd/MM/yyyy day.
 * ObterArqMsgVASK reads a message's bytes, and ExcluirVASK removes the message. Ids only grow and
 * are not reused, and folders that another program writes straight into INBOX are listed too.
 * Further cases pin the result codes for wrong arguments, a missing certificate configuration or
 * channel folder, and results forced through the fixture's Forcar hook.
 */
#include "TFixturaCanal.h"

#include <functional>
#include <vector>

namespace {

using TCanalCaixaTest = TFixturaCanal;

// This is the only mailbox name accepted; OUTBOX answers 1 in the checks below.
const QString kInbox = QStringLiteral("INBOX");

TEST_F(TCanalCaixaTest, ReceivedFilesAreListedFetchedAndDeletedByKind) {
    // What the bank leaves: one file per kind folder, bytes of the Windows code page included.
    const QByteArray guias = QByteArray("10GUIA\xC7\xC3O\r\n", 12) + QByteArray(1, '\0') + "90FIM\r\n";
    ASSERT_TRUE(QDir().mkpath(Caixa("Entrada/VSP")));
    ASSERT_TRUE(QDir().mkpath(Caixa("Entrada/VSS")));
    Escrever(Caixa("Entrada/VSP/VASK20261214080000.vsk"), guias);
    // The day of the file's modification time is what the listing reports, formatted dd/MM/yyyy.
    DefinirModificacao(Caixa("Entrada/VSP/VASK20261214080000.vsk"),
                       QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    Escrever(Caixa("Entrada/VSS/SALDO.txt"), "saldo\r\n");
    // A time one minute before midnight shows that the listing gives the file's own day, not the
    // day after.
    DefinirModificacao(Caixa("Entrada/VSS/SALDO.txt"), QDateTime(QDate(2026, 12, 2), QTime(23, 59)));

    // The call answers 0 when files were moved in. The source folder is emptied, so the next call
    // finds nothing and answers 1.
    EXPECT_EQ(m_Canal.ReceberVASK("VASK"), 0);
    EXPECT_TRUE(QDir(Caixa("Entrada/VSP")).isEmpty());
    EXPECT_EQ(m_Canal.ReceberVASK("VASK"), 1); // nothing new

    // The stale entry disappears because the list is replaced, not appended to.
    QStringList lista{"velho"};
    ASSERT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 2, kInbox), 0);
    ASSERT_EQ(lista.size(), 3);
    const qint32 idGuias = lista[0].toInt();
    EXPECT_GT(idGuias, 0);
    EXPECT_EQ(lista[1], QStringLiteral("VASK20261214080000.vsk"));
    EXPECT_EQ(lista[2], QStringLiteral("14/12/2026"));
    ASSERT_EQ(m_Canal.ConsultarVASK(lista, "VSS", 2, kInbox), 0);
    EXPECT_EQ(lista.mid(1), QStringList({"SALDO.txt", "02/12/2026"}));
    // A kind with no messages answers 999, and the list is still cleared.
    EXPECT_EQ(m_Canal.ConsultarVASK(lista, "VSR", 2, kInbox), 999);
    EXPECT_TRUE(lista.isEmpty());

    QByteArray conteudo;
    ASSERT_EQ(m_Canal.ObterArqMsgVASK(idGuias, conteudo, kInbox), 0);
    EXPECT_EQ(conteudo, guias);
    // Fetching leaves the message waiting until it is deleted.
    ASSERT_EQ(m_Canal.ObterArqMsgVASK(idGuias, conteudo, kInbox), 0);

    // After deletion, every call on the same id answers 999, and the kind's listing is empty
    // again.
    EXPECT_EQ(m_Canal.ExcluirVASK(idGuias, kInbox), 0);
    EXPECT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 2, kInbox), 999);
    EXPECT_EQ(m_Canal.ObterArqMsgVASK(idGuias, conteudo, kInbox), 999);
    EXPECT_TRUE(conteudo.isEmpty());
    EXPECT_EQ(m_Canal.ExcluirVASK(idGuias, kInbox), 999);

    // A later file never takes the id of a deleted message.
    Escrever(Caixa("Entrada/VSP/OUTRO.vsk"), "x");
    // The new file must get an id above the deleted one, so ids are not taken only from the
    // messages still present.
    EXPECT_EQ(m_Canal.ReceberVASK("VASK"), 0);
    ASSERT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 2, kInbox), 0);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_GT(lista[0].toInt(), idGuias);
}

TEST_F(TCanalCaixaTest, MessagesWrittenIntoTheInboxByAnotherProgramAreListedInIdOrder) {
    // Builds INBOX/<id>/mensagem.ini and, if asked, a conteudo file holding "dados <id>".
    const auto mensagem = [this](const QString& id, const QByteArray& descricao, bool conteudo) {
        ASSERT_TRUE(QDir().mkpath(Caixa("INBOX/" + id)));
        Escrever(Caixa("INBOX/" + id + "/mensagem.ini"), descricao);
        if (conteudo)
            Escrever(Caixa("INBOX/" + id + "/conteudo"), "dados " + id.toUtf8());
    };
    // Only the numeric folders 9 and 70 qualify. 072 and abc are not read as ids, 71 has no
    // content and is neither listed nor readable, and 80 is of another kind.
    mensagem("70", "[Mensagem]\nTipo=VSR\nArquivo=OCORRENCIA_70.txt\nDataGeracao=01/12/2026\n", true);
    mensagem("9", "[Mensagem]\nTipo=VSR\nArquivo=OCORRENCIA_9.txt\nDataGeracao=30/11/2026\n", true);
    mensagem("71", "[Mensagem]\nTipo=VSR\nArquivo=SEM_CONTEUDO.txt\nDataGeracao=01/12/2026\n", false);
    mensagem("072", "[Mensagem]\nTipo=VSR\nArquivo=ID_INVALIDO.txt\nDataGeracao=01/12/2026\n", true);
    mensagem("abc", "[Mensagem]\nTipo=VSR\nArquivo=ID_INVALIDO.txt\nDataGeracao=01/12/2026\n", true);
    mensagem("80", "[Mensagem]\nTipo=VSX\nArquivo=OUTRO_TIPO.txt\nDataGeracao=01/12/2026\n", true);

    QStringList lista;
    // The order is numeric, so 9 precedes 70 although it would follow it as text.
    ASSERT_EQ(m_Canal.ConsultarVASK(lista, "VSR", 2, kInbox), 0);
    EXPECT_EQ(lista,
              QStringList({"9", "OCORRENCIA_9.txt", "30/11/2026", "70", "OCORRENCIA_70.txt", "01/12/2026"}));
    QByteArray conteudo;
    EXPECT_EQ(m_Canal.ObterArqMsgVASK(70, conteudo, kInbox), 0);
    EXPECT_EQ(conteudo, QByteArray("dados 70"));
    EXPECT_EQ(m_Canal.ObterArqMsgVASK(71, conteudo, kInbox), 999);

    // The next received file gets an id after every folder present.
    ASSERT_TRUE(QDir().mkpath(Caixa("Entrada/VSR")));
    Escrever(Caixa("Entrada/VSR/NOVA.txt"), "x");
    EXPECT_EQ(m_Canal.ReceberVASK("VASK"), 0);
    ASSERT_EQ(m_Canal.ConsultarVASK(lista, "VSR", 2, kInbox), 0);
    // Three triples: 9, 70 and the new file. The new id is 81, one past folder 80, even though 80
    // is of another kind.
    ASSERT_EQ(lista.size(), 9);
    EXPECT_EQ(lista[6], QStringLiteral("81"));
    EXPECT_EQ(lista[7], QStringLiteral("NOVA.txt"));
}

TEST_F(TCanalCaixaTest, MailboxCallsFailOnWrongArgumentsAndWithoutChannel) {
    QStringList lista;
    QByteArray conteudo;
    EXPECT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 2, "OUTBOX"), 1);
    EXPECT_EQ(m_Canal.ConsultarVASK(lista, "VSX", 2, kInbox), 1);
    EXPECT_EQ(m_Canal.ObterArqMsgVASK(1, conteudo, "OUTBOX"), 1);
    EXPECT_EQ(m_Canal.ExcluirVASK(1, "OUTBOX"), 1);
    EXPECT_EQ(m_Canal.ObterArqMsgVASK(-5, conteudo, kInbox), 999);
    // An unknown application answers 9, the same code a send answers.
    EXPECT_EQ(m_Canal.ReceberVASK("OUTRA"), 9);

    // Without KelVASK.ini, the certificate configuration, receiving answers 8.
    QFile::remove(QDir(m_PastaCanal).filePath(QStringLiteral("KelVASK.ini")));
    EXPECT_EQ(m_Canal.ReceberVASK("VASK"), 8); // receiving needs the certificate

    // With an empty registered path there is no channel folder: receiving answers 2 and the
    // mailbox calls answer 1.
    RegistrarCaminho(QString());
    EXPECT_EQ(m_Canal.ReceberVASK("VASK"), 2);
    EXPECT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 2, kInbox), 1);
    EXPECT_EQ(m_Canal.ObterArqMsgVASK(1, conteudo, kInbox), 1);
    EXPECT_EQ(m_Canal.ExcluirVASK(1, kInbox), 1);
}

// Each call is forced to a nonzero result and then reset to 0. Afterwards it must answer something
// else, so 0 removes the forced result rather than forcing a 0.
TEST_F(TCanalCaixaTest, EveryCallCanBeForcedToAnswerAResult) {
    struct Caso {
        QString chamada;
        int resultado;
        std::function<int()> chamar;
    };
    QStringList lista;
    QByteArray conteudo;
    QString texto;
    const std::vector<Caso> casos = {
        {"ReceberVASK", 4, [&] { return m_Canal.ReceberVASK("VASK"); }},
        {"ConsultarVASK", 1, [&] { return m_Canal.ConsultarVASK(lista, "VSP", 2, kInbox); }},
        {"ObterArqMsgVASK", 1, [&] { return m_Canal.ObterArqMsgVASK(1, conteudo, kInbox); }},
        {"ExcluirVASK", 1, [&] { return m_Canal.ExcluirVASK(1, kInbox); }},
        {"ObterInfoCertVASK", 2, [&] { return m_Canal.ObterInfoCertVASK(texto); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chamada.toStdString());
        Forcar(caso.chamada, caso.resultado);
        EXPECT_EQ(caso.chamar(), caso.resultado);
        Forcar(caso.chamada, 0);
        EXPECT_NE(caso.chamar(), caso.resultado);
    }
}

} // namespace
