#pragma once
// The hand-over between a lab's tour and its free guidance: while a tour leads, the scene's guidance
// shows nothing of its own (one card at a time on the screen), and the steps the student does in the
// tour still move it on. Every tour of the kit takes the lead as it starts; a tour that ends in place
// gives the lead back, and the guidance shows the step the student is at. A tour that ends by
// reloading the lab needs no give-back: the new load's guidance starts with the lab.
namespace kit {

void TourTakesTheLead();
void TourGivesBackTheLead();

}  // namespace kit
