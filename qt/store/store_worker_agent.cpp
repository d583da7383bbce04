// Calls to the server agent: one call per callAgent, and the quiet read job
// (status, events, log lines) of the server page.
#include <tarven/tarven.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "qt/core_host/core_results.hpp"
#include "qt/host/operation_runner.hpp"
#include "qt/store/agent_config_file.hpp"
#include "qt/store/store_worker.hpp"
#include "qt/store/task_kinds.hpp"

namespace tarven::qt {
namespace {

// What the bridge is told of one call.
struct AgentAnswer {
    QString failure;
    int httpStatus = 0;
    QString valueJson;
};

AgentAnswer unexpectedAnswer() { return {QStringLiteral("UNEXPECTED"), 0, QString()}; }

struct AgentRequest {
    QString folder;
    int call = 0;
    QByteArray argA;
    QByteArray argB;
    qlonglong number = 0;
    bool flag = false;
    QByteArray json;
    int timeoutMs = 0;
};

// The core's result object as the answer: "value" only when it is an object
// or an array.
AgentAnswer answerOf(const QByteArray& resultJson) {
    const QJsonObject result = jsonObjectOf(resultJson);
    const QJsonValue value = result.value("value");
    AgentAnswer answer;
    if (value.isObject()) {
        answer.valueJson = QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    } else if (value.isArray()) {
        answer.valueJson = QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    }
    answer.httpStatus = result.value("http_status").toInt(0);
    answer.failure = result.value("failure").toString(QStringLiteral("UNEXPECTED"));
    return answer;
}

AgentAnswer askAgent(const TarvenHost& host, const std::atomic<bool>& cancelFlag, const AgentRequest& request) {
    // Holds the agent's token: wiped when the call is over, and never put in
    // a log, a signal or a message.
    const AgentConfigRead config = readAgentConfig(request.folder);
    // Without the file no call carries the key: the page says why.
    if (config.refused) return {QStringLiteral("CONFIG_NOT_TRUSTED"), 0, QString()};
    const QByteArray none;
    tarven_agent_call_params params{};
    params.struct_size = TARVEN_AGENT_CALL_PARAMS_SIZE;
    params.call = static_cast<std::uint32_t>(request.call);
    params.agent_config = {reinterpret_cast<const char*>(config.bytes.data()), config.bytes.size()};
    params.arg_a = viewOf(request.argA);
    params.arg_b = viewOf(request.argB);
    params.number = request.number;
    params.flag = request.flag ? 1u : 0u;
    params.json = viewOf(request.json);
    params.user_agent = viewOf(none);
    params.timeout_ms = request.timeoutMs < 0 ? 0u : static_cast<std::uint32_t>(request.timeoutMs);
    tarven_error error = freshError();
    tarven_op* raw = nullptr;
    if (tarven_op_agent_call(host.context(), &params, &raw, &error) != TARVEN_OK) return unexpectedAnswer();
    const OperationHandle operation(raw);
    // The token goes to a program of this user, of root, or of the owner of
    // the agent's folder, who may run the agent: never to whoever else took
    // the port while the agent was down.
    const host::OperationResult outcome =
        host::run_operation(host.linuxHost(), raw, &cancelFlag, host::TrustedPeers{config.folderOwner});
    if (outcome.kind != TARVEN_STEP_DONE) {
        if (outcome.code == static_cast<std::int32_t>(TARVEN_HTTP_FAIL_CANCELLED)) {
            return {QStringLiteral("CANCELLED"), 0, QString()};
        }
        return unexpectedAnswer();
    }
    if (outcome.peer_refused) return {QStringLiteral("PORT_TAKEN"), 0, QString()};
    tarven_buffer buffer{};
    error = freshError();
    if (tarven_op_result_json(raw, &buffer, &error) != TARVEN_OK) return unexpectedAnswer();
    return answerOf(takeCoreBuffer(buffer));
}

}  // namespace

void StoreWorker::callAgent(QString folder, int call, QString argA, QString argB, qlonglong number, bool flag,
                            QString json, int timeoutMs, bool quiet) {
    bool answered = false;
    const auto answer = [&](const AgentAnswer& reply) {
        answered = true;
        emit agentFinished(call, reply.failure, reply.httpStatus, reply.valueJson);
    };
    runTask(quiet ? task_kind::agentRead : task_kind::agent, [&] {
        if (!coreRunning()) {
            answer({QStringLiteral("NOT_RUNNING"), 0, QString()});
            return;
        }
        answer(askAgent(*host_, cancelFlag,
                        {folder, call, argA.toUtf8(), argB.toUtf8(), number, flag, json.toUtf8(), timeoutMs}));
    }, [&] {
        // Every call gets its one answer, even when memory ran out.
        if (!answered) answer(unexpectedAnswer());
    });
}

void StoreWorker::readAgent(QString folder) {
    callAgent(folder, TARVEN_AGENT_STATUS, QString(), QString(), 0, false, QString(), 0, true);
    callAgent(folder, TARVEN_AGENT_EVENTS, QString(), QString(), 30, false, QString(), 0, true);
    callAgent(folder, TARVEN_AGENT_LOGS, QStringLiteral("server"), QString(), 80, false, QString(), 0, true);
    emit agentReadsFinished();
}

}  // namespace tarven::qt
