#pragma once
// Answers to the yes/no questions of the macro file dialogues: one key, read
// straight from the keyboard without echo, in upper case. An extended key is
// taken whole and answers 0, which is neither Y nor N.
int read_answer_key();
